/*
 * Checks the text form of a load in both directions: loadFileText turns a LoadState into lines,
 * parseLoadFile turns lines into a LoadFileData or names a problem with its line, and
 * applyLoadFile copies the data into a LoadState. The round-trip tests chain the three and compare
 * what comes out with what went in, so a change to the format has to be made in writer and reader
 * together. The refusal cases mostly start from a small valid file and spoil it, and the last test
 * holds the largest counts that still pass.
 */
#include "ConfigurationTestSupport.h"

#include "model/LoadFile.h"

#include <gtest/gtest.h>

using namespace stavell;

namespace {

// Values picked so that the rounding shows in the text: arms are cut to 3 decimals and weights to
// 1. Halves such as 2.0625 and 0.25 are exact in binary and so are real ties, which a decimal such
// as 170.35 is not.
void setUpSmallType(LoadState& st)
{
    // The shared set-up has to come first, since the lines below overwrite parts of it. Counts,
    // laterals and the first two names stay as it leaves them.
    fakes::setUpThreeStations(st);
    st.limits = {124500, 114000, 109600, 40000, 62000};
    auto& s = st.stations;
    // The comma makes the quotes matter: without them this station line would split into six
    // fields instead of five.
    s.stationName[2] = "Cargo, aft";
    s.stationArm[0] = 12.3456f;
    s.stationArm[1] = 2.0625f; // a tie at 3 decimals: to even
    s.stationArm[2] = 2.1875f; // a tie at 3 decimals: to even, upwards
    s.stationVertical[2] = -0.25f;
    s.stationWeight[0] = 170.35f; // stored as 170.350006: beyond the tie
    s.stationWeight[1] = 0.25f;   // a tie at 1 decimal: to even
    s.stationWeight[2] = 0.75f;   // a tie at 1 decimal: to even, upwards
}

// The limits leave in another order than the struct holds them: the basic weight 62000, last in
// the struct, is written fourth, ahead of the zero-fuel weight 109600. A station line is name,
// arm, lateral, vertical and weight, without trailing zeros.
TEST(LoadFile, TextHasTheFieldOrderAndRounding)
{
    LoadState st;
    setUpSmallType(st);
    const QByteArray expected = "3,124500,114000,62000,109600,40000\r\n"
                                "2,1,0,2,0,19,0\r\n"
                                "\"Pilot\",12.346,-1.5,0,170.4\r\n"
                                "\"Co-pilot\",2.062,1.5,0,0.2\r\n"
                                "\"Cargo, aft\",2.188,0,-0.25,0.8\r\n";
    EXPECT_EQ(loadFileText(st), expected);
}

// Limits skip the rounding of the station figures, so 0.000001 survives and is spelled out without
// an exponent. Negative zero loses its sign, which is why the fourth field reads 0 and not -0.
TEST(LoadFile, LimitsAreWrittenAsHeldInShortestForm)
{
    LoadState st;
    st.limits.maxTakeoffWeight = 1.1f;
    st.limits.fuelCapacity = 0.000001f;
    st.limits.basicOperatingWeight = -0.0f;
    EXPECT_TRUE(loadFileText(st).startsWith("0,1.1,0,0,0,0.000001\r\n"));
}

TEST(LoadFile, ReadsBackWhatItWrites)
{
    LoadState st;
    setUpSmallType(st);
    LoadFileData d;
    LoadFileProblem problem;
    ASSERT_TRUE(parseLoadFile(loadFileText(st), &d, &problem)) << problem.text.toStdString();
    EXPECT_FLOAT_EQ(d.limits.basicOperatingWeight, 62000);
    EXPECT_FLOAT_EQ(d.limits.maxZeroFuelWeight, 109600);
    EXPECT_FLOAT_EQ(d.layout.classSeats2, 19);
    ASSERT_EQ(d.stations.size(), 3u);
    EXPECT_EQ(d.stations[2].name, "Cargo, aft");
    EXPECT_FLOAT_EQ(d.stations[0].arm, 12.346f);
    EXPECT_FLOAT_EQ(d.stations[1].arm, 2.062f);
    EXPECT_FLOAT_EQ(d.stations[2].arm, 2.188f);
    EXPECT_FLOAT_EQ(d.stations[0].weight, 170.4f);
    EXPECT_FLOAT_EQ(d.stations[1].weight, 0.2f);
    EXPECT_FLOAT_EQ(d.stations[2].weight, 0.8f);
    EXPECT_FLOAT_EQ(d.stations[2].vertical, -0.25f);

    // What was read writes back the same text.
    LoadState again;
    // Starting from a fresh state shows that the file alone carries what the writer needs. The
    // texts agree although the two states differ slightly, because rounding an already rounded
    // value changes nothing.
    applyLoadFile(d, again);
    EXPECT_EQ(loadFileText(again), loadFileText(st));
}

// The second line asks for 1 person and 0 cargo stations, so one station line is read and the one
// named Unused is ignored. Numbers may have an exponent or lack the leading zero: 1.5e1 gives 15
// and -.5 gives -0.5.
TEST(LoadFile, AcceptsHandEdits)
{
    // LF line ends, blanks around fields, an unquoted name, blank and extra lines after
    // the stations the counts ask for.
    const QByteArray text = "1, 100 ,90,50,80,20\n"
                            "1,0,0,1,0,0,0\n"
                            " Pilot , 1.5e1, -.5, 0, 170\n"
                            "\"Unused\",0,0,0,0\n"
                            "\n";
    LoadFileData d;
    LoadFileProblem problem;
    ASSERT_TRUE(parseLoadFile(text, &d, &problem)) << problem.text.toStdString();
    ASSERT_EQ(d.stations.size(), 1u);
    EXPECT_EQ(d.stations[0].name, "Pilot");
    EXPECT_FLOAT_EQ(d.stations[0].arm, 15);
    EXPECT_FLOAT_EQ(d.stations[0].lateral, -0.5f);
}

// Guards against a load that can be read and saved but then not read again. Rounding to one
// decimal must not push the largest single to infinity, and names must be written so that commas,
// quotes, outer blanks and bytes outside ASCII come back the same.
TEST(LoadFile, WhatItAcceptsItWritesBackToBeAcceptedAgain)
{
    struct Case {
        const char* what;
        QByteArray text;
    };
    // The last case adds 1.7e38 twice to 3.4e38, just below the largest single of about 3.4028e38,
    // so it passes the check on the sum of the weights.
    const Case cases[] = {
        {"weight at the top of a single", "1,100,90,50,80,20\r\n1,0,0,1,0,0,0\r\n\"Pilot\",1,0,0,3.4028234663852886e38\r\n"},
        {"quote inside a name without quotes", "1,100,90,50,80,20\r\n1,0,0,1,0,0,0\r\nSeat \"A\",0,0,0,0\r\n"},
        {"a quoted name after a tab or a stray CR", "2,100,90,50,80,20\n2,0,0,1,0,0,0\n\r\"Seat A\",0,0,0,0\n\t\"Seat B\" ,0,0,0,0\n"},
        {"names in quotes, with commas and blanks, and without",
         "2,100,90,50,80,20\r\n2,0,0,1,0,0,0\r\n\" Seat, \xe9\",1,0,0,0\r\n  12 x\xff ,1,0,0,0\r\n"},
        {"weights adding up to the top of a single",
         "2,100,90,50,80,20\r\n2,0,0,1,0,0,0\r\n\"Pilot\",1,0,0,1.7e38\r\n\"Co-pilot\",1,0,0,1.7e38\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFileData first;
        LoadFileProblem problem;
        ASSERT_TRUE(parseLoadFile(c.text, &first, &problem)) << problem.text.toStdString();
        LoadState st;
        applyLoadFile(first, st);
        const QByteArray written = loadFileText(st);
        // An infinite value would be written as a word that the reader refuses, so this shows the
        // cause before the parse below fails.
        EXPECT_FALSE(written.contains("inf")) << written.toStdString();
        LoadFileData again;
        ASSERT_TRUE(parseLoadFile(written, &again, &problem)) << problem.text.toStdString() << "\n" << written.toStdString();
        // Exact comparison is meant from here on: the cases use values that the writer's rounding
        // leaves unchanged.
        EXPECT_EQ(again.limits.maxTakeoffWeight, first.limits.maxTakeoffWeight);
        ASSERT_EQ(again.stations.size(), first.stations.size());
        for (std::size_t k = 0; k < first.stations.size(); ++k) {
            EXPECT_EQ(again.stations[k].name, first.stations[k].name);
            EXPECT_EQ(again.stations[k].arm, first.stations[k].arm);
            EXPECT_EQ(again.stations[k].weight, first.stations[k].weight);
        }
    }
}

// applyLoadFile overwrites the fields that the file has and leaves the rest, so a station's
// maximum weight outlives a load. Entries beyond the stations in the file are not cleared either,
// as the name at index 5 shows.
TEST(LoadFile, ApplyKeepsWhatTheFileDoesNotHold)
{
    LoadState st;
    st.layout.maxPassengers = 189;
    st.stations.stationName[5] = "Earlier type";
    st.stations.stationMaxWeight[0] = 3500;
    LoadFileData d;
    d.layout.personStationCount = 1;
    // The order is name, arm, lateral, vertical, weight, so the vertical checked below is 3 and
    // the weight 4.
    d.stations.push_back({"Pilot", 1, 2, 3, 4});
    applyLoadFile(d, st);
    EXPECT_FLOAT_EQ(st.layout.maxPassengers, 189);
    EXPECT_EQ(st.stations.stationName[5], "Earlier type");
    EXPECT_FLOAT_EQ(st.stations.stationMaxWeight[0], 3500);
    EXPECT_EQ(st.stations.stationName[0], "Pilot");
    EXPECT_FLOAT_EQ(st.stations.stationVertical[0], 3);
    EXPECT_FLOAT_EQ(st.stations.stationWeight[0], 4);
}

// Line 1 and 2 of a valid one-station file, for the cases to spoil.
const char* const kLine1 = "1,100,90,50,80,20\r\n";
// One person station, no cargo or holds, one crew station and no class seats, so exactly one
// station line has to follow.
const char* const kLine2 = "1,0,0,1,0,0,0\r\n";
const char* const kStation = "\"Pilot\",1,0,0,170\r\n";

// Each line carries the same name, which the parser accepts: names need not be unique.
QByteArray stationLines(int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += kStation;
    return out;
}

TEST(LoadFile, RefusesFilesThatDoNotFitTheTables)
{
    struct Case {
        const char* what;
        QByteArray text;
        int line;
        const char* says;
    };
    // As QByteArray the pieces can be joined with + in the table below; two plain character
    // pointers cannot be added.
    const QByteArray l1 = kLine1;
    const QByteArray l2 = kLine2;
    const QByteArray st = kStation;
    const Case cases[] = {
        {"empty", "", 1, "ends before"},
        {"no line 2", l1, 2, "ends before"},
        {"short line 1", "1,100,90,50,80\r\n" + l2 + st, 1, "6 fields are needed, 5 found"},
        {"long line 2", l1 + "1,0,0,1,0,0,0,0\r\n" + st, 2, "7 fields are needed, 8 found"},
        {"no station lines", l1 + l2, 3, "ends before"},
        {"short station line", l1 + l2 + "\"Pilot\",1,0,170\r\n", 3, "5 fields are needed, 4 found"},
        {"blank station line", l1 + l2 + "\r\n" + st, 3, "0 found"},
        {"text for a number", "1,100,abc,50,80,20\r\n" + l2 + st, 1, "field 3 (\"abc\") is no number"},
        {"trailing text", "1,100,90kg,50,80,20\r\n" + l2 + st, 1, "is no number"},
        {"quoted number", l1 + l2 + "\"Pilot\",\"1\",0,0,170\r\n", 3, "field 2"},
        {"empty field", l1 + l2 + "\"Pilot\",1,0,,170\r\n", 3, "field 4"},
        {"infinite", "1,inf,90,50,80,20\r\n" + l2 + st, 1, "is no number"},
        {"not a number", l1 + l2 + "\"Pilot\",nan,0,0,170\r\n", 3, "is no number"},
        {"beyond a single", l1 + l2 + "\"Pilot\",1,0,0,1e39\r\n", 3, "is no number"},
        {"infinity as a single", l1 + l2 + "\"Pilot\",1,0,0,3.4028235677973366e38\r\n", 3, "is no number"},
        {"unclosed quote", l1 + l2 + "\"Pilot,1,0,0,170\r\n", 3, "quoted"},
        {"text after quote", l1 + l2 + "\"Pilot\"x,1,0,0,170\r\n", 3, "quoted"},
        {"stationCount above 501", "502,100,90,50,80,20\r\n" + l2 + st, 1, "stationCount 502 is above 501"},
        {"persons and cargo above 401", l1 + "400,2,0,1,0,0,0\r\n", 2, "more than 401"},
        {"negative count", l1 + "1,0,-1,1,0,0,0\r\n" + st, 2, "holdCount is negative"},
        {"negative class seats", l1 + "1,0,0,1,0,-3,0\r\n" + st, 2, "classSeats2 is negative"},
        {"negative stationCount", "-1,100,90,50,80,20\r\n" + l2 + st, 1, "stationCount is negative"},
        {"part of a station", l1 + "1.5,0,0,1,0,0,0\r\n" + st + st, 2, "personStationCount is not a whole number"},
        {"crew above persons", l1 + "1,0,0,2,0,0,0\r\n" + st, 2, "more crew"},
        {"holds above cargo", l1 + "1,1,2,1,0,0,0\r\n" + st + st, 2, "more holds"},
        {"fewer station lines", l1 + "3,0,0,1,0,0,0\r\n" + st + st, 5, "ends before"},
        {"weights past a single", l1 + "3,0,0,1,0,0,0\r\n" + st + "\"Co-pilot\",1,0,0,2e38\r\n\"Cargo\",1,0,0,2e38\r\n",
         5, "the weights up to here add up beyond the range of a single"},
        {"limits past a single", "1,-3e38,90,3e38,80,20\r\n" + l2 + st, 1, "the limits add up beyond"},
        {"zero-fuel budget past a single", "1,100,90,-3e38,3e38,20\r\n" + l2 + st, 1, "the limits add up beyond"},
        {"limits and weights past a single", "1,-3e38,90,50,80,20\r\n" + l2 + "\"Pilot\",1,0,0,3e38\r\n", 1,
         "with these limits the weights give a total beyond the range of a single"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFileData d;
        LoadFileProblem problem;
        // What d holds after a failure is not looked at, so these cases set no rule for it.
        EXPECT_FALSE(parseLoadFile(c.text, &d, &problem));
        EXPECT_EQ(problem.line, c.line);
        // A fragment is compared, so the wording around it may change without breaking a case.
        EXPECT_TRUE(problem.text.contains(QLatin1String(c.says))) << problem.text.toStdString();
    }
}

// These are the neighbours of two refused cases: 501 passes where 502 fails, and 400 persons plus
// 1 cargo station make 401, where 402 fail. The first case has a single station line and the
// second a stationCount of 1, so stationCount and the number of station lines need not match.
TEST(LoadFile, LargestTablesFit)
{
    struct Case {
        const char* what;
        QByteArray text;
    };
    const Case cases[] = {
        {"501 stations written", "501,100,90,50,80,20\r\n" + QByteArray(kLine2) + kStation},
        {"401 stations held", QByteArray(kLine1) + "400,1,1,1,0,0,0\r\n" + stationLines(401)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFileData d;
        LoadFileProblem problem;
        EXPECT_TRUE(parseLoadFile(c.text, &d, &problem)) << problem.text.toStdString();
    }
}

} // namespace
