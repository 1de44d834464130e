#pragma once

// A small jet type of our own, so the window's behaviour can be tested apart from
// the nine types' data, and a fixture that gives every test a fresh window, state,
// working folder and scripted prompts.

#include "jets/JetWindow.h"

#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"
#include "forms/PictureBox.h"
#include "forms/Random.h"

#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"
#include "support/WorkingFolder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace jettest {

// Station numbers of the small type: four seats, two crew, a main-deck container and
// two holds.
inline constexpr int kSeat1A = 0;
inline constexpr int kSeat1B = 1;
inline constexpr int kSeat2A = 2;
inline constexpr int kSeat2B = 3;
inline constexpr int kPilot = 4;
inline constexpr int kCoPilot = 5;
inline constexpr int kContainer = 6;
inline constexpr int kForwardHold = 7;
inline constexpr int kAftHold = 8;
inline constexpr int kStations = 9;
inline constexpr std::int16_t kScale = 50;
inline constexpr double kLowerOffset = 12;   // plotted
inline constexpr double kLowerDrawnAt = 11;  // drawn: differs on purpose
inline constexpr double kCargoHalfSize = 3; // ft around each cargo plot point

// What the small types' drawings were called with, in call order.
struct DrawCall {
    QString what;
    double originX;
    double originY;
    double drawScale;
};
std::vector<DrawCall>& drawLog();
std::vector<QString> drawOrder(); // the calls' names

void setUpTestJet(std::int16_t& drawScale);
void setUpOtherJet(std::int16_t& drawScale);

// The small type under its key, and a second one to switch to.
extern const stavell::jets::JetType kTestJet;
extern const stavell::jets::JetType kOtherJet;
extern const std::vector<stavell::jets::JetType> kTestTypes;

using testsupport::Prompt;

class JetWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Scripted answers, taken one per prompt; an empty queue answers as Cancel.
    void answer(std::initializer_list<QString> answers);
    void dropAnswers() { answers_.clear(); }
    void useKey(const QString& key) { key_ = key; }
    stavell::jets::JetWindow& window() { return *window_; }
    forms::PictureBox& plan() { return *window_->Picture1; }

    void click(int button, float x, float y);
    void hover(float x, float y);
    void loadTestJet(); // typeKey "Test-Jet", Form_Load
    void setWeight(int station, float w);
    float weight(int station) const;

    // The drawing calls of the last redraw of a kind.
    std::vector<forms::DrawOp> opsOf(forms::DrawOp::Kind kind) const;

    const testsupport::SharedState shared;
    std::vector<Prompt> prompts;
    std::vector<QString> errors;

private:
    QString key_;
    std::deque<QString> answers_;
    std::unique_ptr<stavell::jets::JetWindow> window_;
    std::unique_ptr<testsupport::WorkingFolder> folder_;
};

} // namespace jettest
