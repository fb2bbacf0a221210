// The building blocks of the four screens: fixed tool windows drawn with a picture at
// their corner, the controls they hold, fonts, colours, layout entries and message boxes.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <span>
#include <vector>

#include "messages.h"
#include "test_definition.h"

namespace runner {

// Screens are laid out in twips; at 96 dots per inch a pixel is 15 twips.
constexpr int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }
QRect twipsRect(int left, int top, int width, int height);

QString qText(Text text);
QColor qColor(Rgb rgb);

// The classic faces as the screens name them, each backed by an installed free face of
// the same metrics (Liberation Sans or Serif), at the pixel size that 96 dots per inch
// give for its points, so that every machine shows the same.
QFont screenFont(Text face, double points, bool bold);

QPixmap toPixmap(const Image& image);

// Text colour, and background colour of an opaque control.
void setForeColor(QWidget* w, const QColor& color);
void setBackColor(QWidget* w, const QColor& color);

// A window of one of the four screens: fixed client size, toolkit background or a colour
// of its own, its picture at the top-left corner beneath the controls, a tool-window
// frame without minimise or maximise box, kept off the taskbar, centred when first shown.
class ScreenWindow : public QWidget {
    Q_OBJECT

public:
    ScreenWindow(Screen screen, int widthTwips, int heightTwips, bool closeBox);

    Screen screen() const { return screen_; }
    void setWindowPicture(const Image& image);
    // Stacks the controls so that earlier ones are drawn on top, sets the focus order,
    // then applies the test's layout entries for this screen.
    void finishSetup(const std::vector<QWidget*>& storedOrder, const std::vector<QWidget*>& focusOrder,
                     std::span<const LayoutEntry> layout, QWidget* initialFocus);
    // Shows the window, centred on the screen the first time, and makes it active.
    void showScreen();
    // The program's own close, as opposed to the pupil's or the system's.
    void closeByProgram();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A close request; `byProgram` tells the program's own close from any other.
    // Returns whether the window may close.
    virtual bool closeRequested(bool byProgram) = 0;

private:
    void applyLayout(std::span<const LayoutEntry> layout);

    Screen screen_;
    QPixmap picture_;
    QWidget* initialFocus_ = nullptr;
    bool shownOnce_ = false;
    bool closingByProgram_ = false;
};

// Control factories: each gets its object name, place and font.
QLabel* makeLabel(QWidget* parent, const char* name, QRect place, const QString& text, const QFont& font,
                  bool opaque, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QPushButton* makeButton(QWidget* parent, const char* name, QRect place, const QString& text, const QString& tip,
                        const QFont& font);
QLabel* makePictureControl(QWidget* parent, const char* name, QPoint topLeft, const Image& image, Text tip);
QLineEdit* makeLineEdit(QWidget* parent, const char* name, QRect place, const QFont& font);

// A radio button whose caption wraps within its box, as long answers need.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;
    // Caption and indicator are centred in this many pixels from the top rather than in
    // the whole height, so that buttons of unequal height show them at the same place.
    void setCaptionBand(int pixels) { captionBand_ = pixels; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int captionBand_ = 0;
};

// A modal box with the message's prompt, title (or the program's), icon and one OK button.
void showMessageBox(QWidget* parent, const Message& message);

}  // namespace runner
