#include "program_run.h"

#include "credit.h"
#include "translations.h"

namespace runner {

ProgramRun::ProgramRun(const TestDefinition& definition, RandomSource& random, Clock& clock,
                         double clockSecondsPerSecond)
    : definition_(definition), random_(random), clock_(clock), pump_(clock, clockSecondsPerSecond)
{
}

ProgramRun::~ProgramRun()
{
    delete form1_;
    delete form4_;
    delete form2_;
    delete form3_;
}

void ProgramRun::start()
{
    form1_ = new Form1(definition_, random_);
    connect(form1_, &Form1::startClicked, this, &ProgramRun::OpenRegistration);
    connect(form1_, &Form1::closedByPupil, this, &ProgramRun::endProgram);
    form1_->showScreen();
}

void ProgramRun::OpenRegistration()
{
    if (!form1_ || form4_)
        return;
    form1_->closeByProgram();
    form1_->deleteLater();
    // The toolkit's own words first show on this screen (its entries' menus); loaded here
    // rather than at start, they stay out of the memory the start screen takes.
    installToolkitTranslations();
    form4_ = new Form4(definition_);
    connect(form4_, &Form4::registerClicked, this, &ProgramRun::RegisterPupil);
    connect(form4_, &Form4::closedByPupil, this, &ProgramRun::endProgram);
    form4_->showScreen();
}

void ProgramRun::RegisterPupil()
{
    if (!form4_ || form2_)
        return;  // one run per program start
    if (form4_->surname().isEmpty() || form4_->firstName().isEmpty() || form4_->className().isEmpty()) {
        showMessageBox(form4_, EmptyFieldsMessage);
        return;
    }
    const QString line = form4_->className() + "  " + form4_->surname() + "  " + form4_->firstName();

    form3_ = new Form3(definition_, random_);
    form3_->setPupilLine(line);
    connect(form3_, &Form3::aboutClicked, this, &ProgramRun::ShowAbout);
    connect(form3_, &Form3::exitClicked, this, &ProgramRun::ExitProgram);

    form2_ = new Form2(definition_, random_, clock_, pump_, *form3_, [this] { showResults(); });
    connect(form2_, &Form2::firstActivated, this, &ProgramRun::runCountdown, Qt::QueuedConnection);
    connect(form2_, &Form2::left, this, &ProgramRun::questionScreenLeft);
    form2_->setWindowTitle(line);
    form2_->setPupilLine(line);

    form4_->closeByProgram();
    form4_->deleteLater();
    form2_->showScreen();
}

// Runs from the event loop, never inside a handler of the question screen, so that the
// screen can be destroyed once the countdown has returned.
void ProgramRun::runCountdown()
{
    if (!form2_ || countdownRunning_ || form2_->runEnded())
        return;
    countdownRunning_ = true;
    form2_->runCountdown();
    countdownRunning_ = false;
    if (form2_ && form2_->runEnded())
        form2_->deleteLater();
}

void ProgramRun::questionScreenLeft()
{
    if (!countdownRunning_ && form2_)
        form2_->deleteLater();  // otherwise when the countdown returns
}

void ProgramRun::showResults()
{
    if (form3_ && !form3_->isVisible())
        form3_->showScreen();
}

void ProgramRun::ShowAbout()
{
    form3_->hide();
    showMessageBox(nullptr, Message{CreditText, "", MessageIcon::None});
    if (form3_)
        form3_->showScreen();
}

void ProgramRun::ExitProgram()
{
    form3_->closeByProgram();
    endProgram();
}

void ProgramRun::endProgram() { emit finished(); }

}  // namespace runner
