#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace stavell {

// The kilogram and pound converter in the main window's frame "Converter". One unit
// is edited in its text box while the other shows, converted, in the label beneath
// the other text box; a click switches which unit is edited.
class WeightConverter : public QGroupBox {
    Q_OBJECT
public:
    explicit WeightConverter(QWidget* parent = nullptr);

    static constexpr double kPoundsPerKilogram = 2.2;

    QLineEdit* Textkg = nullptr;
    QLabel* Labelkg = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* TextLB = nullptr;
    QLabel* Labellb = nullptr;
    QLabel* Label2 = nullptr;

    // Every change of a text converts at once; setting the other text runs its own
    // change handler, nested, until a text is set to what it already holds. A keystroke
    // converts once; the chain waits for the end of the edit.
    void Textkg_Change();
    void TextLB_Change();

    void Textkg_Click();
    void TextLB_Click();
    void Labelkg_Click();
    void Labellb_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showEdited(bool kilograms);
    void runChange(QLineEdit* box);
    void boxChanged(QLineEdit* box);
    void editingEnded(QLineEdit* box);
    void setBoxText(QLineEdit* box, const QString& text);

    // The box the user types in, from a keystroke until the edit ends. Meanwhile only
    // that box converts, once: the text and the caret stay where the user put them, and
    // the other unit shows what is typed.
    QLineEdit* typing_ = nullptr;
    // The box an edit's end sets first: the chain runs on from it even when it already
    // holds the text, as from a box that was never kept in step.
    QLineEdit* restart_ = nullptr;
};

} // namespace stavell
