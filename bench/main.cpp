/*
 * Runs the benchmark program: either of two child modes may take the command line first, and a
 * code of zero or more ends the process before QApplication is created.
 */
#include "StartUp.h"
#include "XWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The status evaluation draws into widgets, so a (headless) application is needed.
int main(int argc, char** argv)
{
    // A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const int code = bench::runStartUpChild(argc, argv); code >= 0)
        return code;
    if (const int code = bench::runXWindowChild(argc, argv); code >= 0)
        return code;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
