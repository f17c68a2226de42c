#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace Conversion = Nodus::Conversion;

namespace {

// Runs under a locale that writes 1,5 and groups thousands, if one is installed,
// and restores the process locale afterwards.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedC = std::setlocale(LC_ALL, nullptr);
        mSavedGlobal = std::locale();
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "ru_RU.UTF-8", "ru_RU.utf8", "fr_FR.UTF-8",
                                 "fr_FR.utf8", "de_DE", "ru_RU"}) {
            try {
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                continue;
            }
            std::setlocale(LC_ALL, name);
            mName = name;
            return;
        }
        GTEST_SKIP() << "no comma-decimal locale is installed (see locale -a)";
    }

    void TearDown() override {
        std::locale::global(mSavedGlobal);
        std::setlocale(LC_ALL, mSavedC.c_str());
    }

    std::string mName;

private:
    std::string mSavedC;
    std::locale mSavedGlobal;
};

TEST_F(CommaLocale, ResultsDoNotChange) {
    SCOPED_TRACE("locale " + mName);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(Conversion::ToFloat("1.5"), 1.5f);
    EXPECT_EQ(Conversion::ToFloat("1,5"), 1.5f);
    EXPECT_EQ(Conversion::ToDouble("-2.25e2"), -225.0);
    EXPECT_EQ(Conversion::ToInt(" 1234567 "), 1234567);
    EXPECT_THROW(Conversion::ToDouble("1.000,5"), Nodus::FormatException);
    EXPECT_EQ(Conversion::ToString(Conversion::ToDecimal("1234,50")), "1234.50");

    EXPECT_EQ(Conversion::ToString(1.5f), "1.5");
    EXPECT_EQ(Conversion::ToString(-1234567.0f), "-1234567");
    EXPECT_EQ(Conversion::ToString(12345678.0f), "1.234568E+07");
    EXPECT_EQ(Conversion::ToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(Conversion::ToString(-1234.5678f, 2), "-1234.57");
    EXPECT_EQ(Conversion::ToString(std::int64_t{-1234567890123}), "-1234567890123");
}

} // namespace
