// One deliverable: the runner's screens with the definition built into this program.
#include <QApplication>

#include "countdown.h"
#include "program_run.h"
#include "random.h"
#include "test_definition.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // between two screens no window is open

    runner::ClockSeededRandom random;
    runner::SteadyClock clock;
    runner::ProgramRun program(runner::Definition(), random, clock);
    QObject::connect(&program, &runner::ProgramRun::finished, &app, [] { QCoreApplication::exit(0); });
    program.start();
    return app.exec();
}
