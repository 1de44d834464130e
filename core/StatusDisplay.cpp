/*
 * Shows the load's weights, fuel and balance in the window, taking figures, texts and chart
 * positions ready made from evaluateStatus and balanceChart. showStatus evaluates once, copies the
 * result into the labels and the allowable fuel into the shared state, and builds the passenger
 * line only after nopass has run. It and drawBalance both end in drawCharts, which clears the two
 * pictures and draws them anew.
 */
#include "StatusDisplay.h"

#include "LoadWindow.h"

#include "forms/Controls.h"
#include "forms/PictureBox.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include <QLabel>

namespace stavell {
namespace {

// Chart positions are worked out for one size, so pass the picture that the chart will be drawn
// on.
ChartSize sizeOf(const forms::PictureBox& picture)
{
    return {picture.Width(), picture.Height()};
}

void drawChart(forms::PictureBox& picture, const BalanceChart& chart)
{
    const int fore = picture.foreColor;
    picture.foreColor = forms::kBlack;
    picture.line(chart.axisLeft, chart.axisY, chart.axisRight, chart.axisY);
    picture.line(chart.tickX, chart.tickTop, chart.tickX, chart.tickBottom);
    // The axis borrows the picture's foreColor, which is put back here; the circle is given its
    // colour directly.
    picture.foreColor = fore;

    picture.fillStyle = forms::FillSolid;
    picture.fillColor = chart.markerColor;
    picture.circle(chart.markerX, chart.markerY, chart.markerRadius, chart.markerColor);
}

void drawCharts(LoadWindow& window, const BalanceChart& longitudinal, const BalanceChart& lateral)
{
    window.Picture4->cls();
    window.Picture3->cls();
    drawChart(*window.Picture4, longitudinal);
    drawChart(*window.Picture3, lateral);
}

} // namespace

void showStatus(LoadWindow& window)
{
    LoadState& st = state();
    // Taken once, so the evaluation and the passenger line speak of the same type.
    const QString key = typeKey();
    const StatusResult result = evaluateStatus(st, key, sizeOf(*window.Picture4), sizeOf(*window.Picture3));

    if (result.zeroFuelExceeded) {
        forms::setForeColor(window.lblpax, forms::kRed);
        forms::setForeColor(window.warning, forms::kRed);
        window.warning->setVisible(true);
        forms::setCaption(window.warning, result.zeroFuelWarning);
    } else {
        window.warning->setVisible(false);
        forms::setForeColor(window.warning, forms::kBlack);
        forms::setForeColor(window.lblpax, forms::kBlack);
    }
    // The result is a value of its own, so the fuel has to be stored here for later readers of the
    // state.
    st.status.allowableFuel = result.allowableFuel;
    forms::setCaption(window.lblbow, result.lblbow);
    forms::setCaption(window.lblpax, result.lblpax);
    forms::setCaption(window.lblmf, result.lblmf);
    forms::setCaption(window.lbltot, result.lbltot);

    // The window recounts here, between the weight lines and the passenger line, so
    // that line is made from its new count.
    window.nopass();
    forms::setCaption(window.lblpass, passengerLine(st, key));
    forms::setCaption(window.lblmaxtow, result.lblmaxtow);
    forms::setCaption(window.lblmaxfuel, result.lblmaxfuel);

    // Comes after the zero-fuel branch, which may have hidden the label or filled it: an imbalance
    // shows it again and its text wins.
    if (result.outOfBalance) {
        forms::setCaption(window.warning, result.warningText());
        window.warning->setVisible(true);
        forms::setForeColor(window.warning, result.warningColor());
    }

    drawCharts(window, result.longitudinal, result.lateral);
}

void drawBalance(float maxX, float minX, float maxY, float minY, float cgX, float cgY, float tolerance,
                 LoadWindow& window)
{
    drawCharts(window, balanceChart(maxX, minX, cgX, tolerance, sizeOf(*window.Picture4)),
               balanceChart(maxY, minY, cgY, tolerance, sizeOf(*window.Picture3)));
}

} // namespace stavell
