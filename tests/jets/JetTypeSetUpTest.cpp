#include "TypeUnitTestSupport.h"

#include "jets/JetTypes.h"
#include "jets/types/Data727.h"
#include "jets/types/Data737.h"
#include "jets/types/Data757.h"
#include "jets/types/Data767.h"
#include "jets/types/DataDC8.h"
#include "jets/types/DataDC9.h"
#include "jets/types/DataMD90.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

using namespace stavell;
using namespace stavell::jets;
using namespace stavell::jets::testing;

namespace {

// What each jet type's set-up stores besides its station table.
struct SetUpCase {
    const AircraftType* type;
    SetUp setUp;
    ExpectedSetUp want;
    int lastStation;
    int firstCargo;
};

// A failure names the type, not the row's bytes.
void PrintTo(const SetUpCase& c, std::ostream* os)
{
    *os << c.type->typeKey;
}

// want: drawScale, maxTakeoff, maxLanding, maxZeroFuel, basicOperating, fuel,
//       maxPassengers, stations, persons, cargo, holds, crew, classes1, classes2, classes3
const SetUpCase kSetUpCases[] = {
    {&types::b727212ADV, loadStations727,
     {70, 209500, 161000, 144000, 100000, 57200, 147, 3, 153, 2, 2, 6, 0, 12, 135}, 154, 153},
    {&types::b737200ADV, loadStations737200ADV,
     {70, 119500, 105000, 95000, 63100, 34570, 102, 3, 108, 2, 2, 6, 14, 0, 88}, 109, 108},
    {&types::b737300, loadStations737300,
     {70, 136378, 113759.796875f, 102953.3984375f, 69953.3984375f, 35508, 128, 3, 134, 2, 2, 6, 0, 8, 120}, 135, 134},
    // The passenger type's class counts describe its own cabin, not an earlier type's.
    {&types::b757200, loadStations757,
     {60, 254900, 198000, 200000, 127500, 81200, 184, 3, 194, 2, 2, 10, 0, 26, 158}, 195, 194},
    {&types::b757200F, loadStations757F,
     {60, 254980, 209990, 200000, 112000, 81200, 0, 19, 2, 17, 2, 2, 0, 0, 0}, 18, 2},
    {&types::b767300ER, loadStations767,
     {55, 407000, 320000, 295000, 198443, 161740, 261, 32, 269, 31, 31, 8, 24, 0, 237}, 299, 269},
    {&types::dc871F, loadStationsDC8,
     {47, 328000, 258000, 234000, 152700, 156740, 3, 23, 3, 20, 2, 3, 0, 0, 0}, 22, 3},
    {&types::dc930F, loadStationsDC9,
     {65, 108000, 99000, 87000, 56430, 24949, 0, 15, 3, 12, 2, 3, 0, 0, 0}, 14, 3},
    {&types::md9030, loadStationsMD90,
     {60, 156000, 142000, 130000, 88171, 39128, 158, 4, 164, 3, 3, 6, 0, 12, 146}, 166, 164},
};

class JetTypeSetUp : public ::testing::TestWithParam<SetUpCase> {
protected:
    const testsupport::SharedState shared;
};

std::string caseName(const ::testing::TestParamInfo<SetUpCase>& info)
{
    std::string name = info.param.type->typeKey;
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

} // namespace

TEST_P(JetTypeSetUp, LimitsCountsAndScale)
{
    expectSetUp(GetParam().setUp, GetParam().want);
}

TEST_P(JetTypeSetUp, WritesOnlyItsOwnStations)
{
    expectSetUpContract(GetParam().setUp, GetParam().lastStation, GetParam().firstCargo);
}

// The window runs the set-up checked here when the type is chosen.
TEST_P(JetTypeSetUp, IsTheSetUpOfTheTypesRow)
{
    const AircraftType* type = GetParam().type;
    const auto rows = builtInJetTypes();
    const auto row = std::find_if(rows.begin(), rows.end(), [type](const JetType& r) { return r.type == type; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->setUp, GetParam().setUp);
}

INSTANTIATE_TEST_SUITE_P(EveryJetType, JetTypeSetUp, ::testing::ValuesIn(kSetUpCases), caseName);

// Every jet type of the registry has its row in the table above.
TEST(JetTypeSetUpTable, CoversEveryJetType)
{
    for (const AircraftType* type : aircraftTypes()) {
        if (type->window != WindowKind::Jet)
            continue;
        SCOPED_TRACE(type->typeKey);
        EXPECT_TRUE(std::any_of(std::begin(kSetUpCases), std::end(kSetUpCases),
                                [type](const SetUpCase& c) { return c.type == type; }));
    }
}

// The window finds a type only through its row in the table: a jet entry of the
// registry left out or listed twice, or a row for another window's type, is a slip.
TEST(JetTypeTable, NamesEachJetEntryOfTheRegistryOnce)
{
    const auto rows = builtInJetTypes();
    std::size_t jets = 0;
    for (const AircraftType* type : aircraftTypes()) {
        SCOPED_TRACE(type->typeKey);
        const bool jet = type->window == WindowKind::Jet;
        jets += jet;
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [type](const JetType& r) { return r.type == type; }),
                  jet ? 1 : 0);
    }
    EXPECT_EQ(rows.size(), jets);
}
