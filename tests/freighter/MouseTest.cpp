#include "FreighterWindowFixture.h"

#include "forms/Controls.h"

namespace stavell::freighter::testing {
namespace {

using forms::DrawOp;

// A point in plan units with the prompts it must raise. The two lists run in parallel, one entry
// per prompt, and both are empty where the point lies in no station's square.
struct HitCase {
    float x, y;
    std::vector<const char*> prompted; // station names, in order
    std::vector<const char*> defaults;
};

TEST_F(FreighterWindowTest, LeftClickPromptsForEveryStationWhoseSquareHoldsThePoint)
{
    // A container's square reaches 200 units from its plot point and a crew seat's 80, both
    // exclusive: 1398 + 79 hits the Pilot, 1398 + 80 misses. Squares may overlap: x 2790 is 190
    // from A at 2600 and 191 from B at 2981, so both prompt, in station order. The defaults equal
    // 40 % of the limit cut down to a hundred: 14960 x 0.4 = 5984 gives 5900.
    const HitCase cases[] = {
        {2329, 468, {"Container 1L"}, {"3500"}},
        {2329 + 199, 468 - 199, {"Container 1L"}, {"3500"}},
        {2329 + 200, 468, {}, {}},
        {2329, 468 + 200, {}, {}},
        {1398, 780, {"Pilot"}, {"0"}},
        {1478, 780, {}, {}},
        {1477, 780, {"Pilot"}, {"0"}},
        {2790, 1623, {"Container A", "Container B"}, {"4100", "4100"}},
        {1736, 884, {"Crew", "Crew"}, {"0", "0"}},
        {2329, 884, {"Container 1R"}, {"3500"}},
        {2871, 468, {"Container 2L"}, {"3600"}},
        {5038, 884, {"Container 6R"}, {"5900"}},
        {8225, 676, {"Container 12"}, {"3700"}},
        {6515, 1487, {"Container C1L"}, {"1300"}},
        {100, 100, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(c.x).arg(c.y).toStdString());
        prompts.clear();
        leftClick(c.x, c.y); // every answer empty: nothing loads
        // Has to stop the test on a mismatch, because the loop below indexes both expected lists
        // by the number of actual prompts.
        ASSERT_EQ(prompts.size(), c.prompted.size());
        for (std::size_t k = 0; k < prompts.size(); ++k) {
            EXPECT_EQ(prompts[k].prompt, QLatin1String(c.prompted[k]) + QStringLiteral(" weight in lbs"));
            EXPECT_EQ(prompts[k].title, QStringLiteral("Pax Details"));
            EXPECT_EQ(prompts[k].defaultAnswer, QLatin1String(c.defaults[k]));
        }
        EXPECT_EQ(typeWeightSum(), 0.0f);
    }
}

TEST_F(FreighterWindowTest, PromptAnswers)
{
    // The leading number of the answer counts, after any blanks, so "95,6" loads 95. Negative,
    // non-numeric and non-finite answers load nothing, nor does one beyond the range of a float
    // such as 1e99; 1e-60 is too small for a float and ends as 0.
    const struct {
        const char* answer;
        float loaded;
    } cases[] = {
        {"5000", 5000}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"", 0}, {"1e99", 0}, {"inf", 0},
        {"nan", 0},     {"95abc", 95}, {"95,6", 95}, {" 3476.5", 3476.5f}, {"1e-60", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Without this reset the next click would find the station loaded and empty it instead of
        // prompting.
        weight(0) = 0;
        // Starting from 100 shows that a load is added to the running total and that a refused
        // answer leaves it alone.
        state().status.paxWeight = 100;
        answers = {QLatin1String(c.answer)};
        leftClick(2329, 468);
        EXPECT_EQ(weight(0), c.loaded);
        EXPECT_EQ(paxWeight(), 100 + c.loaded);
    }
}

TEST_F(FreighterWindowTest, ClickLoadsThenEmptiesAndKeepsPaxWeight)
{
    answers = {QStringLiteral("5000"), QStringLiteral("2500"), QStringLiteral("3000")};
    leftClick(2329, 468);
    EXPECT_EQ(weight(0), 5000.0f);
    EXPECT_EQ(paxWeight(), 5000.0f);
    leftClick(2790, 1623); // A and B
    EXPECT_EQ(weight(23), 2500.0f);
    EXPECT_EQ(weight(24), 3000.0f);
    EXPECT_EQ(paxWeight(), typeWeightSum());
    prompts.clear();
    leftClick(2329, 468); // loaded: emptied without a prompt
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(weight(0), 0.0f);
    // 5000 + 2500 + 3000 = 10500, less the 5000 just taken out of Container 1L.
    EXPECT_EQ(paxWeight(), 5500.0f);
    leftClick(2790, 1623);
    EXPECT_EQ(paxWeight(), 0.0f);
    EXPECT_EQ(typeWeightSum(), 0.0f);
}

TEST_F(FreighterWindowTest, EmptyingThatWouldCarryAFigurePastASingleChangesNothing)
{
    // An edited load file: 3e38 on Container 1L, -3e38 on another, a zero-fuel weight
    // of 1e38. Emptying 1L would leave a zero-fuel budget of 4e38.
    state().limits.maxZeroFuelWeight = 1e38f;
    weight(0) = 3e38f;
    weight(5) = -3e38f;
    state().status.paxWeight = 0;
    leftClick(2329, 468);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(weight(0), 3e38f);
    EXPECT_EQ(paxWeight(), 0.0f);
}

TEST_F(FreighterWindowTest, EveryPressChecksAndRedraws)
{
    weight(2) = 9500; // over its 9020 without the checks knowing yet
    leftClick(100, 100);
    EXPECT_EQ(warningOf(2), QStringLiteral("Container Overload"));
    EXPECT_EQ(planOps().front().kind, DrawOp::Clear);
    // One press is enough for the text to appear, which needs the check to run before the redraw.
    EXPECT_EQ(window->lastWarning, QStringLiteral("Container Overload"));
    EXPECT_EQ(state().status.occupiedCargoCount, 1);
}

TEST_F(FreighterWindowTest, RightClickShowsTheLimitAndChangesNothing)
{
    weight(22) = 1000;
    // The weight above was written directly, so the running total has to be brought into line by
    // hand.
    state().status.paxWeight = 1000;
    rightClick(8225, 676);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(weight(22), 1000.0f);
    EXPECT_EQ(paxWeight(), 1000.0f);

    const QString text = QStringLiteral(" Container 12 maximum load 9350 lb.");
    const auto texts = planOps(DrawOp::Print);
    ASSERT_EQ(texts.back().text, text);
    const DrawOp box = planOps(DrawOp::Box).back();
    forms::PictureBox& p = *window->Picture1;
    const double tw = p.TextWidth(text);
    // 8225 + 100 + its width reaches 9435: the box goes left of the station.
    ASSERT_GE(8225 + 100 + tw, 9435);
    EXPECT_FLOAT_EQ(box.x1, static_cast<float>(8225 - 100 - tw));
    // The limit box starts half a text height below the station's centre, the hover box the same
    // distance above it. Picture2's font gives this offset, Picture1's the height of the box.
    EXPECT_FLOAT_EQ(box.y1, static_cast<float>(676 + window->Picture2->TextHeight(text) / 2));
    EXPECT_FLOAT_EQ(box.y2 - box.y1, static_cast<float>(p.TextHeight(text)));
    EXPECT_EQ(box.fillColor, forms::kWhite);
    EXPECT_EQ(box.fillStyle, forms::FillSolid);
    EXPECT_EQ(texts.back().x1, box.x1);
    EXPECT_EQ(texts.back().y1, box.y1);
    EXPECT_EQ(texts.back().fontSize, 8);
    // The white solid fill must not outlast the box: later shapes on the picture use whatever fill
    // is current.
    EXPECT_EQ(p.fillStyle, forms::FillTransparent);
    EXPECT_EQ(p.fillColor, forms::kGreen);
}

TEST_F(FreighterWindowTest, RightClickOnTwoStationsBoxesBothInOrder)
{
    rightClick(1736, 884); // both "Crew" seats
    const auto texts = planOps(DrawOp::Print);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, QStringLiteral(" Crew maximum load 0 lb."));
    const double half = window->Picture2->TextHeight(texts.back().text) / 2;
    EXPECT_EQ(texts[texts.size() - 2].y1, static_cast<float>(822 + half));
    EXPECT_EQ(texts.back().y1, static_cast<float>(946 + half));
}

TEST_F(FreighterWindowTest, HoverNamesLoadedStationsOnly)
{
    weight(0) = 5000;
    hover(2329, 468);
    auto texts = planOps(DrawOp::Print);
    const QString text = QStringLiteral(" Container 1L 5000 lb.");
    ASSERT_EQ(texts.back().text, text);
    DrawOp box = planOps(DrawOp::Box).back();
    EXPECT_FLOAT_EQ(box.x1, 2429);
    EXPECT_FLOAT_EQ(box.y1, static_cast<float>(468 - window->Picture2->TextHeight(text) / 2));

    hover(2329, 884); // empty 1R
    texts = planOps(DrawOp::Print);
    EXPECT_EQ(texts.back().text, QStringLiteral("Aft"));
    // One box per container and no more, so the box of the previous hover went with the repaint.
    EXPECT_EQ(planOps(DrawOp::Box).size(), 38u);

    weight(22) = 2499.5f; // halves away from zero
    hover(8225, 676);
    texts = planOps(DrawOp::Print);
    const QString tail = QStringLiteral(" Container 12 2500 lb.");
    ASSERT_EQ(texts.back().text, tail);
    box = planOps(DrawOp::Box).back();
    const double tw = window->Picture1->TextWidth(tail);
    ASSERT_GE(8225 + 100 + tw, 9435);
    EXPECT_FLOAT_EQ(box.x1, static_cast<float>(8225 - 100 - tw));
}

TEST_F(FreighterWindowTest, HoverChecksAfterDrawingSoMarksShowAtTheNextMove)
{
    weight(0) = 9000;
    state().stations.stationWarning[0].clear();
    // No station lies here, so no hover box is involved. The 9000 lb exceed the 8800 of Container
    // 1L, but this repaint comes before the check that marks it.
    hover(5000, 2000);
    EXPECT_TRUE(window->lastWarning.isEmpty());
    EXPECT_EQ(warningOf(0), QStringLiteral("Container Overload"));
    hover(5000, 2000);
    EXPECT_EQ(window->lastWarning, QStringLiteral("Container Overload"));
}

} // namespace
} // namespace stavell::freighter::testing
