// SPDX-License-Identifier: GPL-3.0-or-later
// Files read the same in every locale: numbers with '.' and no grouping,
// names matched by their ASCII letters. The core tests adopt the locale the
// environment names, as the game does once Qt has started, so that
// `make test-locales` runs them all under a comma-decimal and a Turkish locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <regex>
#include <string>

#include "gameset/core/gameset_odds.h"
#include "platform/core/number_text.h"
#include "platform/core/picture_format.h"
#include "platform/core/program_folder.h"

namespace reelwit {
namespace {

const char* const kAdoptedLocale = std::setlocale(LC_ALL, "");

TEST(Locale, ALocaleRunRunsInTheLocaleItNames) {
    const char* wanted = std::getenv("REELWIT_TEST_LOCALE");
    if (!wanted) GTEST_SKIP() << "not a locale run";
    ASSERT_NE(kAdoptedLocale, nullptr) << wanted << " is not available: scripts/make-locales makes it";
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), wanted);
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), wanted);
}

// Switches the whole process to a locale for one test, and back.
class InLocale {
public:
    explicit InLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr)) {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~InLocale() { std::setlocale(LC_ALL, before_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string before_;
    bool ok_ = false;
};

TEST(Locale, FileTextIsTheSameInCommaDecimalAndTurkishLocales) {
    int tried = 0;
    for (const char* name : {"de_DE.UTF-8", "tr_TR.UTF-8"}) {
        InLocale locale(name);
        if (!locale.ok()) continue;
        ++tried;
        SCOPED_TRACE(name);
        EXPECT_EQ(FormatFixed2(1234.5), "1234.50");
        EXPECT_EQ(FormatFixed2(100.3), "100.30");
        EXPECT_EQ(FormatWhole(57), "57");
        EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
        EXPECT_EQ(SingleText(1234.5f), "1234.5");
        EXPECT_DOUBLE_EQ(ReadNumber("1234.50   "), 1234.5);
        EXPECT_FALSE(std::regex_search(FormatOddsReport(), std::regex("[0-9],[0-9]")));
        EXPECT_TRUE(EqualsIgnoringCase("REELWITA.WAV", "reelwita.wav"));
        EXPECT_TRUE(EqualsIgnoringCase("HISTORYI.BMP", "historyi.bmp"));
    }
    if (tried == 0) GTEST_SKIP() << "neither locale is available: scripts/make-locales makes them";
}

}  // namespace
}  // namespace reelwit
