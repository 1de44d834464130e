/*
 * Three public functions each hand an ordered family list to one helper, which builds a new QFont
 * on every call, so nothing is shared between callers.
 */
#include "Fonts.h"

#include <QStringList>

namespace forms {
namespace {

QFont fontOf(const QStringList& families, double points, bool bold)
{
    QFont f;
    // Order is preference: Qt tries the families from first to last, so substitutes must stay
    // behind the design font.
    f.setFamilies(families);
    // Must be above zero; Qt ignores other sizes with a warning.
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

QFont formFont()
{
    return fontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                  8.25, false);
}

QFont serifFont(double points, bool bold)
{
    return fontOf({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("DejaVu Serif")},
                  points, bold);
}

QFont arialFont(double points, bool bold)
{
    return fontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                  points, bold);
}

} // namespace forms
