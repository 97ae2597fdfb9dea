/*
 * Pins how a map of stored texts becomes a Settings value and back. AllChanged and
 * AllChangedSettings describe the same non-default state, once as text and once as fields; the
 * tests read, spoil or write one and compare it with the other. SettingsFromStrings falls back to
 * the default key by key, while SettingsToStrings takes the delay as a separate argument. The
 * ParseSetting functions are also called directly, for the limits of a single text.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace orpa {
namespace {

using Values = std::map<std::string, std::string>;

// Every key stored with a valid, non-default value.
Values AllChanged() {
    return {{"AutoCorrect", "False"},    {"Units_Meters", "False"}, {"ShowDelay", "0"},
            {"SPLResolution", "0.25"},   {"PixelRes", "1"},         {"Temperature", "30"},
            {"Celsius_Fahren", "False"}, {"GridUnit_Room", "10"},   {"GridUnit_Rigging", "2"},
            {"GridUnit_Area", "3"},      {"ShowNewQuery", "False"}, {"NewCompact", "True"}};
}

// The same state as AllChanged, so an edit to one needs the matching edit in the other. A field
// left equal to its default here would hide a lost value, because fallback and stored value would
// then look alike.
Settings AllChangedSettings() {
    Settings s;
    s.bAutoCorrect = false;
    s.bUnitsMeters = false;
    s.iShowDelay = 0;
    s.fSPLResolution = 0.25f;
    s.iPixelRes = 1;
    s.fTemperature = 30.0f;
    s.bCelsius = false;
    s.fGridUnitRoom = 10.0f;
    s.fGridUnitRigging = 2.0f;
    s.fGridUnitArea = 3.0f;
    s.bShowNewQuery = false;
    s.bNewCompact = true;
    return s;
}

TEST(SettingsTest, EmptyStoreGivesTheDefaults) {
    Settings s = SettingsFromStrings({});
    EXPECT_TRUE(s.bAutoCorrect);
    EXPECT_TRUE(s.bUnitsMeters);
    EXPECT_EQ(s.iShowDelay, 1);
    EXPECT_FLOAT_EQ(s.fSPLResolution, 0.1f);
    EXPECT_EQ(s.iPixelRes, 0);
    EXPECT_FLOAT_EQ(s.fTemperature, 21.0f);
    EXPECT_TRUE(s.bCelsius);
    EXPECT_FLOAT_EQ(s.fGridUnitRoom, 5.0f);
    EXPECT_FLOAT_EQ(s.fGridUnitRigging, 0.5f);
    EXPECT_FLOAT_EQ(s.fGridUnitArea, 1.0f);
    EXPECT_TRUE(s.bShowNewQuery);
    EXPECT_FALSE(s.bNewCompact);
    EXPECT_EQ(s, Settings{});
}

TEST(SettingsTest, StoredValuesAreRead) {
    EXPECT_EQ(SettingsFromStrings(AllChanged()), AllChangedSettings());
}

// One unreadable value takes its own default; all other keys keep what was stored (the
// whole set used to fall back to the defaults, discarding the user's valid values).
TEST(SettingsTest, UnreadableValueTakesOnlyItsOwnDefault) {
    // The texts fail in different ways: 40000 and -32769 lie outside -32768..32767, 1E39 is above
    // the largest float (about 3.4E38), and 5m and 1.2.3 merely begin like numbers.
    const struct {
        const char* key;
        const char* text;
    } kCases[] = {
        {"AutoCorrect", "Yes"},  {"Units_Meters", "maybe"},    {"ShowDelay", "40000"},
        {"ShowDelay", "one"},    {"SPLResolution", "abc"},     {"PixelRes", "-32769"},
        {"Temperature", "warm"}, {"Temperature", ""},          {"Celsius_Fahren", "Celsius"},
        {"GridUnit_Room", "5m"}, {"GridUnit_Rigging", "1E39"}, {"GridUnit_Area", "1.2.3"},
        {"ShowNewQuery", "Tru"}, {"NewCompact", "compact"},
    };
    const Settings defaults;
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + "\"");
        Values v = AllChanged();
        v[c.key] = c.text;
        Settings got = SettingsFromStrings(v);
        Settings expected = AllChangedSettings();
        const std::string key = c.key;
        // One of these lines matches per case, so expected differs from the stored state in one
        // field: for ShowDelay = 40000 it is 1 instead of 0, while Temperature stays 30. A case
        // with a new key needs its own line here.
        if (key == "AutoCorrect") expected.bAutoCorrect = defaults.bAutoCorrect;
        if (key == "Units_Meters") expected.bUnitsMeters = defaults.bUnitsMeters;
        if (key == "ShowDelay") expected.iShowDelay = defaults.iShowDelay;
        if (key == "SPLResolution") expected.fSPLResolution = defaults.fSPLResolution;
        if (key == "PixelRes") expected.iPixelRes = defaults.iPixelRes;
        if (key == "Temperature") expected.fTemperature = defaults.fTemperature;
        if (key == "Celsius_Fahren") expected.bCelsius = defaults.bCelsius;
        if (key == "GridUnit_Room") expected.fGridUnitRoom = defaults.fGridUnitRoom;
        if (key == "GridUnit_Rigging") expected.fGridUnitRigging = defaults.fGridUnitRigging;
        if (key == "GridUnit_Area") expected.fGridUnitArea = defaults.fGridUnitArea;
        if (key == "ShowNewQuery") expected.bShowNewQuery = defaults.bShowNewQuery;
        if (key == "NewCompact") expected.bNewCompact = defaults.bNewCompact;
        EXPECT_EQ(got, expected);
    }
}

// Readable temperatures outside -20..50 move to the nearer limit instead of taking the default of
// 21: -273.15 gives -20, 50.1 gives 50. 1E30 still fits a float, so it is clamped and not refused.
TEST(SettingsTest, TemperatureIsBroughtIntoTheDialogRange) {
    const struct {
        const char* text;
        float expected;
    } kCases[] = {{"-273.15", -20.0f}, {"-20", -20.0f}, {"-19.5", -19.5f}, {"50", 50.0f},
                  {"50.1", 50.0f},     {"1E30", 50.0f}, {"-1E30", -20.0f}, {"0", 0.0f}};
    for (const auto& c : kCases) {
        Settings s = SettingsFromStrings({{"Temperature", c.text}});
        EXPECT_FLOAT_EQ(s.fTemperature, c.expected) << c.text;
    }
}

// Blanks are dropped even inside a number (1 000 is 1000), D works as an exponent letter (1D1 is
// 10) and &H starts a hexadecimal number (&H10 is 16). GridUnit_Room suits this test because -2
// and 1000 pass unclamped.
TEST(SettingsTest, FloatsReadWithCommaOrPoint) {
    const struct {
        const char* text;
        float expected;
    } kCases[] = {{"0.1", 0.1f},  {"0,1", 0.1f},     {" 0,25 ", 0.25f}, {"1E-2", 0.01f},
                  {"1D1", 10.0f}, {"+.5", 0.5f},     {"3.", 3.0f},      {"&H10", 16.0f},
                  {"-2", -2.0f},  {"1 000", 1000.0f}};
    for (const auto& c : kCases) {
        Settings s = SettingsFromStrings({{"GridUnit_Room", c.text}});
        EXPECT_FLOAT_EQ(s.fGridUnitRoom, c.expected) << c.text;
    }
}

TEST(SettingsTest, SingleValueParsers) {
    // Texts that are no number as a whole.
    for (const char* text : {"", " ", "abc", "12abc", "1.2.3", "1e", "1,2,3", "--1", "&H", "&HG",
                             "&O8", "+&H1", ".", "-"}) {
        // A readable start is not enough: 12abc and 1e are refused as a whole. &H needs a hex
        // digit after it and takes no sign before it.
        EXPECT_FALSE(ParseSettingNumber(text).has_value()) << '"' << text << '"';
    }
    EXPECT_EQ(ParseSettingBool("True"), true);
    EXPECT_EQ(ParseSettingBool(" false "), false);
    EXPECT_EQ(ParseSettingBool("TRUE"), true);
    EXPECT_EQ(ParseSettingBool("-1"), true);
    EXPECT_EQ(ParseSettingBool("0"), false);
    EXPECT_FALSE(ParseSettingBool("Ja").has_value());
    EXPECT_FALSE(ParseSettingBool("").has_value());

    EXPECT_EQ(ParseSettingInt16("32767"), 32767);
    EXPECT_EQ(ParseSettingInt16("-32768"), -32768);
    EXPECT_EQ(ParseSettingInt16("2.5"), 2);  // half to even
    // A tie goes to the even neighbour: 0.5 lies between 0 and 1 and gives 0, 1.5 lies between 1
    // and 2 and gives 2.
    EXPECT_EQ(ParseSettingInt16("0,5"), 0);
    EXPECT_EQ(ParseSettingInt16("1.5"), 2);
    // Hex digits are taken as a 16-bit pattern: FFFF is 65535, which is -1 as a signed value. The
    // decimal text 32768 gets no such wrap and is refused.
    EXPECT_EQ(ParseSettingInt16("&HFFFF"), -1);
    EXPECT_FALSE(ParseSettingInt16("32768").has_value());
    EXPECT_FALSE(ParseSettingInt16("32767.5").has_value());  // rounds to 32768
    EXPECT_FALSE(ParseSettingInt16("1E400").has_value());

    EXPECT_FALSE(ParseSettingFloat("1E39").has_value());
    EXPECT_FALSE(ParseSettingFloat("-1E39").has_value());
    EXPECT_TRUE(ParseSettingFloat("3E38").has_value());
}

TEST(SettingsTest, WrittenTexts) {
    Settings s = AllChangedSettings();
    s.iShowDelay = 1;  // the check box wins
    s.fSPLResolution = 0.1f;
    s.fTemperature = -12.5f;
    // The second argument supplies ShowDelay: the struct holds 1, the argument is 0, and the
    // written text is 0 as in AllChanged.
    Values written = SettingsToStrings(s, 0);
    Values expected = AllChanged();
    expected["SPLResolution"] = "0.1";
    expected["Temperature"] = "-12.5";
    EXPECT_EQ(written, expected);
    EXPECT_EQ(written.size(), 12u);
    EXPECT_EQ(SettingsToStrings(Settings{}, 1).at("ShowDelay"), "1");
    EXPECT_EQ(SettingsToStrings(Settings{}, 1).at("AutoCorrect"), "True");
}

TEST(SettingsTest, WriteThenReadGivesTheSameValues) {
    Settings s = AllChangedSettings();
    s.fSPLResolution = 0.123456789f;
    s.fGridUnitRoom = 16.4042f;  // 5 m in feet
    s.fGridUnitRigging = 1e-5f;
    s.fTemperature = 49.99f;
    // The struct's own delay is passed so that the separate argument leaves it unchanged.
    // EXPECT_FLOAT_EQ allows 4 units in the last place, so the texts need not restore each bit.
    Settings back = SettingsFromStrings(SettingsToStrings(s, s.iShowDelay));
    EXPECT_EQ(back.bAutoCorrect, s.bAutoCorrect);
    EXPECT_EQ(back.iShowDelay, s.iShowDelay);
    EXPECT_FLOAT_EQ(back.fSPLResolution, s.fSPLResolution);
    EXPECT_FLOAT_EQ(back.fGridUnitRoom, s.fGridUnitRoom);
    EXPECT_FLOAT_EQ(back.fGridUnitRigging, s.fGridUnitRigging);
    EXPECT_FLOAT_EQ(back.fTemperature, s.fTemperature);
    EXPECT_EQ(back.bNewCompact, s.bNewCompact);
}

}  // namespace
}  // namespace orpa
