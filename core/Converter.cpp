/*
 * Converts between a kilogram box and a pound box, each change of one setting the other through
 * setBoxText. The nested changes go back and forth until a text stays the same. While the user
 * types, typing_ holds that chain to a single step; editingEnded then lets it run out, with
 * restart_ forcing its first step. Clicks arrive through eventFilter and swap which unit shows its
 * box and which its label.
 */
#include "Converter.h"

#include "forms/Controls.h"
#include "forms/Numbers.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace stavell {
namespace {

double valueOf(const QLineEdit* box)
{
    return forms::val(box->text());
}

} // namespace

// A text box raises its change event only when its text really changes; that is
// what ends the chain of nested conversions.
void WeightConverter::setBoxText(QLineEdit* box, const QString& text)
{
    // Reads and clears restart_ in one step, before any handler can run, so an edit's end forces
    // at most one run on an unchanged text.
    const bool restart = std::exchange(restart_, nullptr) == box;
    if (box->text() != text)
        box->setText(text);
    else if (restart)
        runChange(box);
}

void WeightConverter::runChange(QLineEdit* box)
{
    if (box == Textkg)
        Textkg_Change();
    else
        TextLB_Change();
}

void WeightConverter::boxChanged(QLineEdit* box)
{
    // Typing 5 in Textkg sets TextLB to 11 pounds; the change signal of TextLB stops here, so
    // Textkg is not rewritten under the caret.
    if (typing_ && box != typing_)
        return;
    runChange(box);
}

// The typed text gives way to the texts the chain ends with.
void WeightConverter::editingEnded(QLineEdit* box)
{
    // editingFinished also comes from a box nobody typed in, or a second time when showEdited has
    // already ended the edit and hides the box.
    if (box != typing_)
        return;
    // Cleared before the chain starts, or boxChanged would still hold back the other box.
    typing_ = nullptr;
    restart_ = box == Textkg ? TextLB : Textkg;
    runChange(box);
    restart_ = nullptr;
}

WeightConverter::WeightConverter(QWidget* parent)
    : QGroupBox(QStringLiteral("Converter"), parent)
{
    setObjectName(QStringLiteral("Converter"));
    auto label = [this](const char* name, const char* text, double left, double top, double width, double height) {
        auto* l = new QLabel(QLatin1String(text), this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        forms::place(l, left, top, width, height);
        l->installEventFilter(this);
        return l;
    };
    auto box = [this](const char* name, double left, double top, double width, double height) {
        // The text is set before the signals are connected, so no conversion runs; zero is right
        // in both units.
        auto* t = new QLineEdit(QStringLiteral("0"), this);
        t->setObjectName(QLatin1String(name));
        t->setAlignment(Qt::AlignCenter);
        forms::place(t, left, top, width, height);
        t->installEventFilter(this);
        return t;
    };
    // The labels first: a visible text box lies over its label.
    Labelkg = label("Labelkg", "0", 240, 280, 855, 255);
    Label1 = label("Label1", "kg", 1080, 280, 375, 255);
    Labellb = label("Labellb", "0", 240, 640, 855, 255);
    Label2 = label("Label2", "lb", 1080, 640, 375, 255);
    Textkg = box("Textkg", 240, 240, 855, 285);
    TextLB = box("TextLB", 240, 600, 855, 285);

    for (QLineEdit* t : {Textkg, TextLB}) {
        // A keystroke's edit signal comes just before its change signal.
        connect(t, &QLineEdit::textEdited, this, [this, t] { typing_ = t; });
        connect(t, &QLineEdit::textChanged, this, [this, t] { boxChanged(t); });
        // Enter, or the focus leaving the box.
        connect(t, &QLineEdit::editingFinished, this, [this, t] { editingEnded(t); });
    }
}

void WeightConverter::Textkg_Change()
{
    Labellb->setText(forms::screenF0(valueOf(Textkg) * kPoundsPerKilogram));
    setBoxText(TextLB, forms::screenF1(valueOf(Textkg) * kPoundsPerKilogram));
    // Reads Textkg afresh, since the nested changes in setBoxText may have rewritten it. For 10 kg
    // the pound texts are made from 22, and the way back divides 22 by 2.2.
    Labelkg->setText(forms::screenF0(valueOf(Textkg)));
}

void WeightConverter::TextLB_Change()
{
    Labelkg->setText(forms::screenF0(valueOf(TextLB) / kPoundsPerKilogram));
    setBoxText(Textkg, forms::screenF1(valueOf(TextLB) / kPoundsPerKilogram));
    Labellb->setText(forms::screenF0(valueOf(TextLB)));
}

// Shows the box of the chosen unit and the label of the other, so each unit is seen once.
void WeightConverter::showEdited(bool kilograms)
{
    // A box hidden while typed in has had its edit.
    editingEnded(kilograms ? TextLB : Textkg);
    Textkg->setVisible(kilograms);
    Labelkg->setVisible(!kilograms);
    TextLB->setVisible(!kilograms);
    Labellb->setVisible(kilograms);
}

void WeightConverter::Textkg_Click()
{
    showEdited(true);
}

void WeightConverter::TextLB_Click()
{
    showEdited(false);
}

void WeightConverter::Labelkg_Click()
{
    // Comes first because it ends an edit in TextLB: with typing_ still set, boxChanged would
    // ignore the change made to Textkg below. The pounds were the edited unit, so the kilograms
    // are taken from them.
    showEdited(true);
    Labelkg->setText(forms::screenF0(valueOf(TextLB) / kPoundsPerKilogram));
    setBoxText(Textkg, forms::screenF1(valueOf(TextLB) / kPoundsPerKilogram));
}

void WeightConverter::Labellb_Click()
{
    showEdited(false);
    Labellb->setText(forms::screenF0(valueOf(Textkg) * kPoundsPerKilogram));
    setBoxText(TextLB, forms::screenF1(valueOf(Textkg) * kPoundsPerKilogram));
}

// Counts a click when the left button is released inside the widget, so dragging off before the
// release cancels it. The event then goes on as usual, and the text boxes keep their own mouse
// handling.
bool WeightConverter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            if (watched == Textkg)
                Textkg_Click();
            else if (watched == TextLB)
                TextLB_Click();
            else if (watched == Labelkg)
                Labelkg_Click();
            else if (watched == Labellb)
                Labellb_Click();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace stavell
