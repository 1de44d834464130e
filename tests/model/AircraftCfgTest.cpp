/*
 * Pins down how an aircraft configuration file is read, how its weight and balance section is
 * generated from a load state, and how the two are joined again. readCfgBuffer splits the bytes
 * into lines and counts those of the section, generatedSection turns a LoadState into new lines,
 * and cfgFileText puts them after the section header in place of the old ones. The tests take each
 * step alone and then chain them, since a saved file must read back with its section found at the
 * same place. Lines are held as bytes, and output ends them with CR LF whatever the input used.
 */
#include "ConfigurationTestSupport.h"

#include "model/AircraftCfg.h"

#include <gtest/gtest.h>

using namespace stavell;

namespace {

// Puts a line end after the last line too, which is the form cfgFileText writes.
QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

// sectionLines counts the header itself, so a header with one line below it gives 2, and 0 means
// that the file had none and one was added at the end. A line holding a bracket ends the section
// unless it is the same header again. A final line end closes the last line and does not open an
// empty one.
TEST(AircraftCfg, SectionScan)
{
    struct Case {
        const char* what;
        QByteArray file;
        int lineCount;
        int sectionLines;
        QByteArray lastLine;
    };
    const Case cases[] = {
        {"no section: an empty line and the header are added", "[fltsim.0]\r\ntitle=X\r\n", 4, 0,
         "[WEIGHT_AND_BALANCE]"},
        {"empty file", "", 2, 0, "[WEIGHT_AND_BALANCE]"},
        {"section last, to the end of the file", "[fltsim.0]\r\n[WEIGHT_AND_BALANCE]\r\na=1\r\n\r\nb=2\r\n", 5, 4,
         "b=2"},
        {"section in the middle", "[WEIGHT_AND_BALANCE]\r\na=1\r\n[flaps.0]\r\nx=2\r\n", 4, 2, "x=2"},
        {"header in other letter case, with a comment", "; top\r\n [Weight_And_Balance] // w&b\r\na\r\n[next]\r\n",
         4, 2, "[next]"},
        {"a second header inside the section belongs to it", "[WEIGHT_AND_BALANCE]\r\n[weight_and_balance]\r\na\r\n", 3,
         3, "a"},
        {"only the first of two sections", "[WEIGHT_AND_BALANCE]\r\na\r\n[x]\r\n[WEIGHT_AND_BALANCE]\r\nb\r\nc\r\n",
         6, 2, "c"},
        {"a bracket in a value ends the section", "[WEIGHT_AND_BALANCE]\r\na\r\nb=[1]\r\nc\r\n", 4, 2, "c"},
        {"LF line ends", "[x]\n[WEIGHT_AND_BALANCE]\na=1\n", 3, 2, "a=1"},
        {"no line end at the end", "[WEIGHT_AND_BALANCE]\r\na=1", 2, 2, "a=1"},
        {"empty last line kept", "[WEIGHT_AND_BALANCE]\r\na=1\r\n\r\n", 3, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CfgBuffer cfg = readCfgBuffer(c.file);
        EXPECT_EQ(cfg.cfgLineCount, c.lineCount);
        EXPECT_EQ(cfg.cfgLines.size(), c.lineCount);
        EXPECT_FLOAT_EQ(cfg.sectionLineCount, c.sectionLines);
        // back() on an empty list is undefined, so the test has to stop here.
        ASSERT_FALSE(cfg.cfgLines.isEmpty());
        EXPECT_EQ(cfg.cfgLines.back(), c.lastLine);
    }
}

TEST(AircraftCfg, CrLfAndLfReadAlike)
{
    const CfgBuffer a = readCfgBuffer("[a]\r\nx=1\r\n\r\n[WEIGHT_AND_BALANCE]\r\ny\r\n");
    const CfgBuffer b = readCfgBuffer("[a]\nx=1\n\n[WEIGHT_AND_BALANCE]\ny\n");
    EXPECT_EQ(a.cfgLines, b.cfgLines);
    EXPECT_EQ(a.sectionLineCount, b.sectionLineCount);
}

// The number of classes is the number of non-zero seat counts and the total is their sum: 24, 0
// and 237 give two classes and 261. With all three at zero the cargo text is used, which has no
// leading blank.
TEST(AircraftCfg, ConfigurationTexts)
{
    struct Case {
        float c1, c2, c3;
        const char* text;
    };
    for (const Case c : {Case{24, 0, 237, " two class 261 passangers."}, Case{0, 19, 0, " one class 19 passangers."},
                         Case{0, 0, 0, "Crago Configuration"}, Case{12, 30, 100, " three class 142 passangers."},
                         Case{8, 0, 0, " one class 8 passangers."}, Case{8, 120, 0, " two class 128 passangers."}}) {
        SCOPED_TRACE(c.text);
        StationLayout lay;
        lay.classSeats1 = c.c1;
        lay.classSeats2 = c.c2;
        lay.classSeats3 = c.c3;
        EXPECT_EQ(configurationText(lay), c.text);
    }
}

// The fractions are exact in binary, so they are true ties and show that output rounds halves away
// from zero: 170.5 becomes 171, 20.25 becomes 20.3 and -1.25 becomes -1.3. paxWeight must match
// the loads, 170.5 + 250 = 420.5, as it is set by hand.
LoadState regionalType()
{
    LoadState st;
    fakes::setUpThreeStations(st);
    st.limits.basicOperatingWeight = 16000.5f;
    auto& s = st.stations;
    s.stationWeight[0] = 170.5f;
    s.stationWeight[2] = 250;
    s.stationArm[0] = 20.25f;
    s.stationArm[1] = 20.25f;
    s.stationArm[2] = -22.25f;
    s.stationLateral[0] = -1.25f;
    s.stationLateral[1] = 1.25f;
    s.stationVertical[2] = 0.75f;
    st.status.paxWeight = 420.5f;
    st.status.allowableFuel = 6000;
    return st;
}

// The total is rounded once, from the unrounded parts: 16000.5 + 420.5 + 6000 = 22421, whereas
// adding the printed 16001, 421 and 6000 would give 22422. The date is an argument, so the first
// line does not depend on the day of the run.
TEST(AircraftCfg, GeneratedSectionCharacterForCharacter)
{
    const QList<QByteArray> expected = {
        "// Weight and Balance edited by Stavell 2.0 on 7 Mar 2024",
        "// Beech 1900D configuration one class 19 passangers.",
        "// MaxTakeoff Weight = 25000lb",
        "// Max Landing Weight = 24500lb",
        "// Max Fuel Capacity = 6000lb ",
        "",
        "//         Empty Weight = 16001 lb",
        "// Total Stavell Weight = 421 lb",
        "//  Allowable Fuel load = 6000 lb ",
        "//                     -------------------",
        "//         Total weight = 22421 lb ",
        "//                     -------------------",
        "",
        "Empty_weight = 16001 // Weight in pounds ",
        "empty_weight_cg_position=0.0, 0, 0",
        " ",
        "max_number_of_stations = 3",
        "station_load.0 = 171, 20.3, -1.3, 0.0 // Pilot",
        "station_load.1 = 0, 20.3, 1.3, 0.0 // Co-pilot",
        "station_load.2 = 250, -22.3, 0.0, 0.8 // Cargo",
        " ",
    };
    EXPECT_EQ(generatedSection(regionalType(), "Beech 1900D", QDate(2024, 3, 7)), expected);
}

TEST(AircraftCfg, CargoOnlyTypeHasNoBlankBeforeCrago)
{
    LoadState st = regionalType();
    // This is the one seat count in use here, so clearing it leaves all three at zero and selects
    // the cargo text.
    st.layout.classSeats2 = 0;
    EXPECT_EQ(generatedSection(st, "DC-9-30F", QDate(2024, 1, 1))[1], "// DC-9-30F configurationCrago Configuration");
}

// persons seats at arm 10 + i, one cargo hold, with `aboard` persons of 200 lb from seat 0.
LoadState cabin(int persons, int aboard)
{
    LoadState st;
    st.layout.personStationCount = static_cast<float>(persons);
    // Two cargo positions follow the seats: station persons stays empty and station persons + 1
    // carries 1234.56 lb, which is written as 1235.
    st.layout.cargoStationCount = 2;
    st.layout.stationCount = static_cast<float>(persons + 2);
    auto& s = st.stations;
    for (int i = 0; i < persons + 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.stationName[k] = QStringLiteral("Station %1").arg(i);
        s.stationArm[k] = static_cast<float>(10 + i);
        s.stationLateral[k] = i % 2 ? 1.5f : -1.5f;
        s.stationVertical[k] = 2;
    }
    for (int i = 0; i < aboard; ++i)
        s.stationWeight[static_cast<std::size_t>(i)] = 200;
    s.stationWeight[static_cast<std::size_t>(persons + 1)] = 1234.56f;
    return st;
}

// Drops the 16 lines before max_number_of_stations and the blank line at the end, 17 in all. A
// line added to the head of the generated section shifts this offset and the fixed indices 17 and
// 18 used further down.
QList<QByteArray> stationRows(const QList<QByteArray>& section)
{
    return section.mid(16, section.size() - 17);
}

// 55 is the largest number of persons still written singly. Row 0 is the count, so station n
// stands in row n + 1 and the last of the 57 stations in row 57.
TEST(AircraftCfg, UpToFiftyFivePersonsAreWrittenOneByOne)
{
    const QList<QByteArray> rows = stationRows(generatedSection(cabin(55, 3), "X", QDate(2024, 1, 1)));
    ASSERT_EQ(rows.size(), 1 + 57);
    EXPECT_EQ(rows[0], "max_number_of_stations = 57");
    EXPECT_EQ(rows[1], "station_load.0 = 200, 10.0, -1.5, 2.0 // Station 0");
    EXPECT_EQ(rows[57], "station_load.56 = 1235, 66.0, -1.5, 2.0 // Station 56");
}

TEST(AircraftCfg, MorePersonsAreMergedIntoOneStation)
{
    // Seats 0, 1, 2 at arms 10, 11, 12 and laterals -1.5, 1.5, -1.5.
    const QList<QByteArray> rows = stationRows(generatedSection(cabin(56, 3), "X", QDate(2024, 1, 1)));
    // The centre is weighted by load: (10 + 11 + 12) / 3 = 11 and (-1.5 + 1.5 - 1.5) / 3 = -0.5.
    // The count is one merged station plus two cargo positions, which are renumbered from 1 but
    // keep their names.
    const QList<QByteArray> expected = {
        "max_number_of_stations = 3",
        "station_load.0 = 600, 11.0, -0.5, 2.0 // All Personel (Crew + Passengers)",
        "station_load.1 = 0, 66.0, -1.5, 2.0 // Station 56",
        "station_load.2 = 1235, 67.0, 1.5, 2.0 // Station 57",
    };
    EXPECT_EQ(rows, expected);
}

TEST(AircraftCfg, MergedCentreWhoseMomentNoSingleHoldsIsStillWritten)
{
    // Four persons of 1e37 lb at arms 10 to 13: the arm moment passes the largest single.
    LoadState st = cabin(56, 0);
    // The moment is 1e37 * (10 + 11 + 12 + 13) = 4.6e38, above the single limit of about 3.4e38,
    // while the weight of 4e37 still fits. Summed in single precision the arm would come out
    // infinite instead of 46 / 4 = 11.5. The long number is four times the single nearest to 1e37.
    for (std::size_t k = 0; k < 4; ++k)
        st.stations.stationWeight[k] = 1e37f;
    const QByteArray row = stationRows(generatedSection(st, "X", QDate(2024, 1, 1)))[1];
    EXPECT_EQ(row, "station_load.0 = 39999999735263250042846025505031847936, 11.5, 0.0, 2.0 // All Personel (Crew + "
                   "Passengers)");
}

// With no weight there is nothing to divide by, so the centre is written as zeros, even the
// vertical, which is 2 for each seat. The merged station still gets its row.
TEST(AircraftCfg, MergedWithNobodyAboard)
{
    const QList<QByteArray> rows = stationRows(generatedSection(cabin(120, 0), "X", QDate(2024, 1, 1)));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1], "station_load.0 = 0, 0.0, 0.0, 0.0 // All Personel (Crew + Passengers)");
}

// The reader ends the section at a line with a bracket, so a bracket in a station name would cut
// it short and leave old rows behind on the next save. Names are therefore written with round
// brackets.
TEST(AircraftCfg, NamesWithBracketsCannotEndTheSection)
{
    LoadState st = regionalType();
    st.stations.stationName[0] = "Passenger 1A [window]";
    st.stations.stationName[1] = "[WEIGHT_AND_BALANCE]";
    const QList<QByteArray> section = generatedSection(st, "Beech 1900D", QDate(2024, 3, 7));
    EXPECT_EQ(section[17], "station_load.0 = 171, 20.3, -1.3, 0.0 // Passenger 1A (window)");
    EXPECT_EQ(section[18], "station_load.1 = 0, 20.3, 1.3, 0.0 // (WEIGHT_AND_BALANCE)");

    // Saved, read back and saved again, the file stays as it is.
    const QByteArray file = "[fltsim.0]\r\ntitle=X\r\n[WEIGHT_AND_BALANCE]\r\nold\r\n[flaps.0]\r\ntype=1\r\n";
    const QByteArray saved = cfgFileText(readCfgBuffer(file), section);
    const CfgBuffer again = readCfgBuffer(saved);
    // The header counts as a section line, hence the 1.
    EXPECT_FLOAT_EQ(again.sectionLineCount, 1 + section.size());
    EXPECT_EQ(cfgFileText(again, section), saved);
}

const QList<QByteArray> kSection = {"generated 1", "generated 2"};

// The empty line and the header come from readCfgBuffer, and cfgFileText only adds the new lines
// after them. On the second pass the section has three lines, and the two below the header are
// replaced.
TEST(AircraftCfg, FileWithoutSectionGetsItAtTheEnd)
{
    const QByteArray file = "[fltsim.0]\r\ntitle=X\r\n";
    const QByteArray saved = cfgFileText(readCfgBuffer(file), kSection);
    EXPECT_EQ(saved, file + crlf({"", "[WEIGHT_AND_BALANCE]", "generated 1", "generated 2"}));
    // Read and saved again, the section is found and replaced: same length.
    EXPECT_EQ(cfgFileText(readCfgBuffer(saved), kSection), saved);
}

// The header stays in the letter case the file had, and the blank line before the next section
// goes with the old content. The second section of the same name lies after [flaps.0] and is left
// alone.
TEST(AircraftCfg, SectionInTheMiddleIsReplacedAndTheRestKept)
{
    const QByteArray before = "// top\r\n[fltsim.0]\r\ntitle=X\r\n";
    const QByteArray after = "[flaps.0]\r\n; comment\r\n\r\n[WEIGHT_AND_BALANCE]\r\nlater=1\r\n";
    const QByteArray file = before + "[weight_and_balance]\r\nstation_load.0 = 1, 2, 3, 4\r\n\r\n" + after;
    EXPECT_EQ(cfgFileText(readCfgBuffer(file), kSection),
              before + "[weight_and_balance]\r\ngenerated 1\r\ngenerated 2\r\n" + after);
}

// The input has bare LF line ends, and the whole file comes back with CR LF, including the lines
// outside the section.
TEST(AircraftCfg, SectionLastRunsToTheEnd)
{
    const QByteArray file = "[a]\nx\n[WEIGHT_AND_BALANCE]\nold\nold\n";
    EXPECT_EQ(cfgFileText(readCfgBuffer(file), kSection),
              crlf({"[a]", "x", "[WEIGHT_AND_BALANCE]", "generated 1", "generated 2"}));
}

TEST(AircraftCfg, BytesOutsideTheSectionGoBackUnchanged)
{
    // Latin-1 and stray bytes, a lone CR inside a line, trailing blanks.
    const QByteArray odd = "title=Caf\xe9 \xff\x80 x\ry  ";
    // Bytes such as 0xE9 and 0xFF are not valid UTF-8 here, so a detour through decoded text would
    // alter them. The CR inside the line does not split it, and the final bare LF is the one thing
    // that changes, to CR LF.
    const QByteArray file = "[fltsim.0]\r\n" + odd + "\r\n[WEIGHT_AND_BALANCE]\r\nold\r\n[z]\r\n" + odd + "\n";
    const QByteArray saved = cfgFileText(readCfgBuffer(file), kSection);
    EXPECT_EQ(saved, crlf({"[fltsim.0]", odd, "[WEIGHT_AND_BALANCE]", "generated 1", "generated 2", "[z]", odd}));
}

TEST(AircraftCfg, LongFileIsHeldWhole)
{
    QList<QByteArray> lines;
    for (int i = 0; i < 2500; ++i)
        lines << QByteArray("key") + QByteArray::number(i) + "=" + QByteArray::number(i);
    lines << "[WEIGHT_AND_BALANCE]" << "old";
    // i = 0 gives [s0] right after the old line, so the section is just the header at index 2500
    // and one line at 2501. The later headers, one in every hundred lines, must not affect the
    // count.
    for (int i = 0; i < 2498; ++i)
        lines << (i % 100 ? QByteArray("v=") + QByteArray::number(i) : QByteArray("[s") + QByteArray::number(i) + "]");
    ASSERT_EQ(lines.size(), 5000);
    const CfgBuffer cfg = readCfgBuffer(crlf(lines));
    EXPECT_EQ(cfg.cfgLineCount, 5000);
    EXPECT_FLOAT_EQ(cfg.sectionLineCount, 2);
    QList<QByteArray> expected = lines;
    expected.replace(2501, "generated 1");
    expected.insert(2502, "generated 2");
    EXPECT_EQ(cfgFileText(cfg, kSection), crlf(expected));
}

TEST(AircraftCfg, OneBareLineEndAnywhereInALongFileIsWrittenWithItsCr)
{
    // Lines of 7 to 12 bytes, so that the LF falls on every place in the blocks the
    // line ends are counted in, and across the count's own limit of 255 blocks.
    QList<QByteArray> lines;
    for (int i = 0; i < 900; ++i)
        lines << (i == 450 ? QByteArray("[WEIGHT_AND_BALANCE]") : QByteArray("k") + QByteArray::number(i * 7919 % 100000));
    const QByteArray file = crlf(lines);
    QList<QByteArray> expected = lines;
    expected.insert(451, "generated 1");
    expected.insert(452, "generated 2");
    expected.remove(453, 449);
    const QByteArray saved = crlf(expected);
    // Each turn takes the CR from one line end, beginning with the first and ending with the last,
    // and expects the same saved bytes. The asserts stop at the first byte offset that fails.
    for (qsizetype at = file.indexOf("\r\n"); at >= 0; at = file.indexOf("\r\n", at + 1)) {
        QByteArray bare = file;
        bare.remove(at, 1);
        const CfgBuffer cfg = readCfgBuffer(bare);
        ASSERT_EQ(cfg.cfgLineCount, 900) << "at " << at;
        ASSERT_FLOAT_EQ(cfg.sectionLineCount, 450) << "at " << at;
        ASSERT_EQ(cfgFileText(cfg, kSection), saved) << "at " << at;
    }
    EXPECT_EQ(cfgFileText(readCfgBuffer(file), kSection), saved);
    EXPECT_EQ(cfgFileText(readCfgBuffer(file.chopped(2)), kSection), saved); // no line end at the end
}

} // namespace
