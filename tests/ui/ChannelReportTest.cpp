// What the user is told of a channel's last refresh, in both languages.

#include "kit/ShippedSkin.h"
#include "store/StoreKit.h"
#include "threads/Messages.h"
#include "ui/ChannelReport.h"
#include "ui/FaultText.h"

namespace feedloom {

using Kind = FeedFaultKind;

TEST(ChannelReport, EachFaultHasItsOwnWordsInBothLanguages) {
  const ShippedSkin korean, english("ENG");
  const struct {
    FeedFault fault;
    const char *inKorean, *inEnglish;
  } rows[] = {
      {{}, "", ""},
      {{Kind::BadAddress},
       "웹 주소가 아닙니다. 주소를 확인해 주세요.",
       "Not an address of the web: check the address"},
      {{Kind::NoSuchHost},
       "그런 서버가 없습니다. 주소를 확인해 주세요.",
       "No such server: check the address"},
      {{Kind::NotConnected},
       "서버가 연결을 거절했거나 서버에 닿지 못했습니다",
       "The server refused the connection, or cannot be reached"},
      {{Kind::Tls, 0, 0, "self-signed certificate"},
       "안전하게 연결하지 못했습니다: self-signed certificate",
       "No safe connection: self-signed certificate"},
      {{Kind::TimedOut}, "제때 응답을 받지 못했습니다", "No answer in time"},
      {{Kind::TooLarge, 0, 0, "more than 64 MiB"},
       "문서가 너무 큽니다: more than 64 MiB",
       "Too large: more than 64 MiB"},
      {{Kind::HttpStatus, 404},
       "서버의 응답: 404 (찾을 수 없음)",
       "The server answers 404 (not found)"},
      {{Kind::HttpStatus, 503},
       "서버의 응답: 503 (지금은 쓸 수 없음)",
       "The server answers 503 (out of service for now)"},
      {{Kind::HttpStatus, 418}, "서버의 응답: 418", "The server answers 418"},
      {{Kind::LoginWanted},
       "서버가 이름과 비밀번호를 요구하거나 거절했습니다. 입력하려면 채널을 다시 추가하십시오.",
       "The server wants a name and a password, or refuses those it got. To enter them, add the "
       "channel again."},
      {{Kind::WebPage}, "피드가 아니라 웹 페이지입니다", "A web page, not a feed"},
      {{Kind::OpmlList},
       "피드가 아니라 구독 목록(OPML)입니다",
       "A list of subscriptions (OPML), not a feed"},
      {{Kind::OtherDocument, 0, 0, "svg"},
       "피드가 아니라 다른 문서입니다 (<svg>)",
       "Another document, not a feed (<svg>)"},
      {{Kind::BrokenXml, 12, 3, "no end tag"},
       "12행 3열에서 잘못된 XML입니다: no end tag",
       "Broken XML in line 12, column 3: no end tag"},
      {{Kind::Empty}, "문서에 내용이 없습니다", "An empty document"},
      {{Kind::NotStored, 2},
       "글을 모두 저장하지는 못했습니다. 저장하지 못한 글: 2개",
       "Not all posts could be stored: 2 are missing"},
      {{Kind::Other, 0, 0, "é"}, "채널을 내려받지 못했습니다: ?", "The download failed: ?"},
      {{static_cast<Kind>(99)}, "채널을 내려받지 못했습니다", "The download failed"},
  };
  for (const auto& [fault, inKorean, inEnglish] : rows) {
    EXPECT_EQ(FaultText(korean.Get(), fault), Korean(inKorean));
    EXPECT_EQ(FaultText(english.Get(), fault), inEnglish);
  }
}

TEST(ChannelReport, AHostWithoutTheseTextsHasThoseOfAnyFailure) {
  const ShippedSkin shipped("ENG");
  const auto text = [&](auto section, auto key) -> std::string {
    const std::string_view name(key);
    const bool isNew = name.starts_with("RSS_FAULT_") || name.starts_with("RSS_CHANNEL_");
    return isNew || name == kTextLoginWanted ? "" : shipped.Get().GetText(section, key);
  };
  const Skin old({text, text}, shipped.Get().Config());
  const std::string any = "The last download of this channel failed.";
  const std::string document = "The last download of this channel was not a valid feed.";
  const FeedVisit dead{.fault = {Kind::HttpStatus, 410},
                       .failingSince = std::chrono::sys_seconds(std::chrono::seconds(9)),
                       .movedTo = "http://n/"};
  EXPECT_EQ(ChannelReport(old, {{}, 0, kDownloadFailed}, dead, {}), any);
  EXPECT_EQ(FailureText(old, kDownloadFailed, {.fault = {Kind::WebPage}}), document);
  EXPECT_EQ(FailureText(old, kLoginWanted, {}), any) << "and without a visit";
}

TEST(ChannelReport, TellsSinceWhenAChannelFailsWhetherItIsDeadAndWhereItWent) {
  const ShippedSkin skin("ENG");
  const auto begin = NoonOf(2008, 5, 1);
  const auto start = std::chrono::floor<std::chrono::seconds>(begin);
  ChannelRow row{{.xmlLink = "http://old/"}, 0, kDownloadFailed};
  FeedVisit visit{.fault = {Kind::TimedOut}, .tried = start, .failingSince = start};
  const auto report = [&](int days) {
    return ChannelReport(skin.Get(), row, visit, begin + std::chrono::hours(24) * days);
  };
  EXPECT_EQ(report(29), "No answer in time\nFailing since 2008-05-01 12:00");
  visit.tried = start + std::chrono::hours(24 * 31);
  EXPECT_EQ(report(31),
            "No answer in time\nFailing since 2008-05-01 12:00\n"
            "This feed has probably gone for good.");
  row.state = 0;
  EXPECT_EQ(report(31), "") << "another program has refreshed it since";
  visit.movedTo = "http://me:secret@new/ü";
  EXPECT_EQ(report(0), "The feed has moved to http://new/%C3%BC");
  row.xmlLink = "http://me:secret@new/%C3%BC";
  EXPECT_EQ(report(0), "") << "the channel has that address";
  visit.movedTo = "file:///etc/passwd";
  EXPECT_EQ(report(0), "");
}

}  // namespace feedloom
