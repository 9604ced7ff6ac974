// The save as one line of text: base64 and CRC-32 against their published vectors, and every way a pasted text
// can be wrong.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>

#include "core/base64.h"
#include "core/crc32.h"
#include "core/save_transfer.h"

namespace dd {
namespace {

// Plain texts of zero to six bytes take in every remainder of a division by three, so endings with
// two, one and no padding characters all occur. An empty text must decode to an empty string,
// which differs from a refusal.
TEST(Base64Test, PublishedVectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(base64::encode(plain), encoded);
        EXPECT_EQ(base64::decode(encoded), std::string(plain));
    }
    // Built from a list of characters because a string made from a literal would end at the zero
    // byte. The two bytes above 0x7f would show a codec that lets a signed char reach its shifts
    // or table lookups.
    const std::string bytes = {'\0', '\xff', '\x80', '\x7f'};
    EXPECT_EQ(base64::decode(base64::encode(bytes)), bytes);
}

TEST(Base64Test, RefusesAnythingThatIsNotExactlyAnEncoding) {
    // The refusals cover lengths that are not a multiple of four, padding in the middle or too
    // much of it, and characters outside the alphabet. "Zh==" and "Zm9=" look well formed, but
    // their last digit sets bits that belong to no byte: "f" is "Zg==" alone, so each byte string
    // has exactly one encoding.
    for (const char* text : {"Zg=", "Zm9vY", "Zg==Zg==", "Z===", "====", "Zm9v!A==", "Zm-v", "Zh==", "Zm9=", "Zm 9v"})
        EXPECT_FALSE(base64::decode(text)) << text;
}

TEST(Crc32Test, MatchesTheCheckValueOfZlib) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    // The inversions at the start and the end of a CRC-32 cancel out when no byte comes between
    // them.
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

// These 35 bytes make 48 base64 characters, so the wrapped text is 5 + 48 + 1 + 8 = 62 characters
// long; the offsets used below rely on that.
constexpr const char* JSON = R"({"schema":1,"caps":{"m":1.5,"e":3}})";

TEST(SaveTransferTest, WrapsAsPrefixBase64AndCheckAndReadsBack) {
    const std::string text = wrap_save(JSON);
    // The check covers the JSON itself and not its base64, and is padded with zeros to eight
    // digits so that its width is fixed.
    EXPECT_EQ(text, "DMD1:" + base64::encode(JSON) + ":" + fmt::format("{:08x}", crc32(JSON)));
    const UnwrappedSave back = unwrap_save(text);
    EXPECT_EQ(back.fault, TransferFault::none);
    EXPECT_EQ(back.json, JSON);
}

TEST(SaveTransferTest, WhiteSpaceAnywhereAndUpperCaseCheckDigitsAreTolerated) {
    std::string text = wrap_save(JSON);
    // The cuts at 20 and 35 both fall inside the base64, which runs from 5 to 52.
    std::string spaced = "  \r\n\t" + text.substr(0, 20) + "\n" + text.substr(20, 15) + "\r\n " + text.substr(35) + "\n\n";
    EXPECT_EQ(unwrap_save(spaced).json, JSON);
    for (std::size_t i = text.size() - 8; i < text.size(); ++i) text[i] = static_cast<char>(std::toupper(text[i]));
    EXPECT_EQ(unwrap_save(text).fault, TransferFault::none);
}

TEST(SaveTransferTest, EveryWrongTextIsRefusedWithItsFault) {
    const std::string good = wrap_save(JSON);
    // The search runs from the end because the prefix holds a colon too.
    const std::string body = good.substr(0, good.rfind(':'));
    std::string changed = good;
    // Index 10 lies past the five characters of the prefix, so length and alphabet stay right and
    // only the check can notice the change.
    changed[10] = changed[10] == 'A' ? 'B' : 'A';  // still base64, no longer the JSON its check names
    std::string wrong_check = good;
    wrong_check.back() = wrong_check.back() == '0' ? '1' : '0';
    // The cases follow the order in which a text can fail: nothing in it, a wrong prefix, a broken
    // shape, then a check that does not match.
    const std::pair<std::string, TransferFault> cases[] = {
        {"", TransferFault::empty},
        {" \n\t\r\n", TransferFault::empty},
        {"hello", TransferFault::foreign},
        {JSON, TransferFault::foreign},
        {"dmd1:" + good.substr(5), TransferFault::foreign},
        {"DMD2:" + good.substr(5), TransferFault::foreign},
        {body, TransferFault::damaged},                        // the check cut off
        {good.substr(0, good.size() - 1), TransferFault::damaged},  // one check digit short
        {good + "0", TransferFault::damaged},
        {body + ":zzzzzzzz", TransferFault::damaged},
        {"DMD1:" + good.substr(6), TransferFault::damaged},  // one base64 character short
        {"DMD1:", TransferFault::damaged},
        {changed, TransferFault::check_failed},
        {wrong_check, TransferFault::check_failed},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        const UnwrappedSave result = unwrap_save(text);
        EXPECT_EQ(result.fault, fault);
        // A refused text must hand out no JSON, not even when it decoded and only the check
        // failed.
        EXPECT_TRUE(result.json.empty());
        EXPECT_FALSE(transfer_fault_text(fault).empty());
    }
}

// Every byte of a paste counts toward its limit, white space too: a wrapped save within it reads, and one byte
// more is refused however little of it is a save.
TEST(SaveTransferTest, WhiteSpaceCountsTowardTheSizeLimit) {
    const std::size_t limit = transfer_text_limit();
    const std::string text = wrap_save(JSON);
    // The subtraction is unsigned, so the limit must not be smaller than the wrapped text.
    std::string padded = text + std::string(limit - text.size(), ' ');
    EXPECT_EQ(unwrap_save(padded).json, JSON);
    padded += '\n';
    EXPECT_EQ(unwrap_save(padded).fault, TransferFault::damaged);
    // Size is judged before content: the same blanks are damaged at one byte over the limit and
    // empty at the limit.
    EXPECT_EQ(unwrap_save(std::string(limit + 1, ' ')).fault, TransferFault::damaged);
    EXPECT_EQ(unwrap_save(std::string(limit, ' ')).fault, TransferFault::empty);
}

}  // namespace
}  // namespace dd
