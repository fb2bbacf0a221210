#include "controls.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QImageIOPlugin>
#include <QMessageBox>
#include <QPainter>
#include <QPluginLoader>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "font_configuration.h"
#include "screen_controls.h"
#include "window_frame.h"

namespace runner {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QString qText(Text text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor qColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QFont screenFont(Text face, double points, bool bold)
{
    const QString family = qText(face);
    QFont font;
    font.setFamilies({installedFaceFor(family), family});
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

namespace {
// Qt's image reader loads one installed image plugin after another until one takes the
// data; the plugin of the picture's own format, loaded by itself, is enough.
QImage decodeWithItsPlugin(const Image& image)
{
    static QPluginLoader jpeg(QStringLiteral("imageformats/qjpeg"));
    static QPluginLoader gif(QStringLiteral("imageformats/qgif"));
    const bool isJpeg = image.format == ImageFormat::Jpeg;
    auto* plugin = qobject_cast<QImageIOPlugin*>((isJpeg ? jpeg : gif).instance());
    if (!plugin)
        return {};
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(image.data.data()),
                                               static_cast<qsizetype>(image.data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<QImageIOHandler> handler(plugin->create(&buffer, isJpeg ? "jpeg" : "gif"));
    QImage decoded;
    if (handler)
        handler->read(&decoded);
    return decoded;
}
}  // namespace

QPixmap toPixmap(const Image& image)
{
    if (const QImage decoded = decodeWithItsPlugin(image); !decoded.isNull())
        return QPixmap::fromImage(decoded);
    QPixmap pixmap;  // without the plugin where Qt's reader expects it, the reader finds one
    pixmap.loadFromData(image.data.data(), static_cast<uint>(image.data.size()),
                        image.format == ImageFormat::Jpeg ? "JPEG" : "GIF");
    return pixmap;
}

void setForeColor(QWidget* w, const QColor& color)
{
    QPalette palette = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    w->setPalette(palette);
}

void setBackColor(QWidget* w, const QColor& color)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(w->backgroundRole(), color);  // buttons fill with their Button colour
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

ScreenWindow::ScreenWindow(Screen screen, int widthTwips, int heightTwips, bool closeBox)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  (closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0))),
      screen_(screen)
{
    setObjectName(qText(screenName(screen)));
    setFixedSize(px(widthTwips), px(heightTwips));
}

void ScreenWindow::setWindowPicture(const Image& image)
{
    picture_ = toPixmap(image);
    update();
}

void ScreenWindow::finishSetup(const std::vector<QWidget*>& storedOrder, const std::vector<QWidget*>& focusOrder,
                               std::span<const LayoutEntry> layout, QWidget* initialFocus)
{
    // Later siblings are drawn over earlier ones; raising from the last to the first puts
    // the first on top.
    for (auto it = storedOrder.rbegin(); it != storedOrder.rend(); ++it)
        (*it)->raise();
    QWidget* previous = nullptr;
    for (QWidget* w : focusOrder) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    initialFocus_ = initialFocus;
    applyLayout(layout);
}

void ScreenWindow::applyLayout(std::span<const LayoutEntry> layout)
{
    for (const LayoutEntry& entry : layout) {
        if (entry.screen != screen_)
            continue;
        const QString name = qText(entry.control);
        const bool window = name == objectName();
        QWidget* target = window ? this : findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (!target)
            continue;  // the build refuses entries for controls that a screen lacks
        const int value = px(entry.twips);
        switch (entry.property) {
        case LayoutProperty::Left: target->move(value, target->y()); break;
        case LayoutProperty::Top: target->move(target->x(), value); break;
        case LayoutProperty::Width:
            if (window)
                setFixedWidth(value);
            else
                target->resize(value, target->height());
            break;
        case LayoutProperty::Height:
            if (window)
                setFixedHeight(value);
            else
                target->resize(target->width(), value);
            break;
        case LayoutProperty::Font: target->setFont(screenFont(entry.font.face, entry.font.points, entry.font.bold)); break;
        case LayoutProperty::ForeColor: setForeColor(target, qColor(entry.color)); break;
        case LayoutProperty::Visible: target->setVisible(entry.visible); break;
        }
    }
}

void ScreenWindow::showScreen()
{
    const bool first = !shownOnce_;
    if (first) {
        shownOnce_ = true;
        if (const QScreen* s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();  // without a window manager nothing else activates it
    // Shown again, the window gets back the focus it had when it was hidden.
    if (first && initialFocus_)
        initialFocus_->setFocus(Qt::OtherFocusReason);
}

bool ScreenWindow::event(QEvent* event)
{
    // The program's own show: the window is created but not yet mapped.
    if (event->type() == QEvent::Show && !event->spontaneous())
        keepOffTaskbar(this);
    return QWidget::event(event);
}

void ScreenWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A screen has no taskbar entry to bring it back from; one that a window manager
    // minimises anyway comes straight back.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] { restoreFromMinimised(this); });
}

void ScreenWindow::closeByProgram()
{
    closingByProgram_ = true;
    close();
    closingByProgram_ = false;
}

void ScreenWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    if (closeRequested(closingByProgram_))
        event->accept();
    else
        event->ignore();
}

QLabel* makeLabel(QWidget* parent, const char* name, QRect place, const QString& text, const QFont& font, bool opaque,
                  Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(place);
    label->setAutoFillBackground(opaque);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect place, const QString& text, const QString& tip,
                        const QFont& font)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setFont(font);
    button->setGeometry(place);
    button->setAutoDefault(true);  // Enter presses the focused button, as Space does
    return button;
}

QLabel* makePictureControl(QWidget* parent, const char* name, QPoint topLeft, const Image& image, Text tip)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(toPixmap(image));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(QRect(topLeft, QSize(image.width, image.height)));
    label->setToolTip(qText(tip));
    return label;
}

QLineEdit* makeLineEdit(QWidget* parent, const char* name, QRect place, const QFont& font)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFont(font);
    edit->setGeometry(place);
    edit->setMaxLength(std::numeric_limits<int>::max());  // the toolkit would cut at 32767
    return edit;
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int w = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int h = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    const int band = captionBand_ > 0 ? std::min(captionBand_, height()) : height();
    QStyleOptionButton indicator = option;
    indicator.rect = QRect(0, (band - h) / 2, w, h);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    const QRect textArea = QRect(0, 0, width(), band).adjusted(w + 6, 0, -2, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textArea, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(textArea, flags, text()).adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

namespace {
// A message box that keeps its prompt on one line and is wide enough for its title.
// QMessageBox wraps a prompt wider than half the screen or 500 pixels, and sizes the box
// anew on every layout request; this box takes over both.
class OneLineMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        fit();
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::LayoutRequest)
            return QMessageBox::event(event);
        const bool done = QDialog::event(event);
        fit();
        return done;
    }

private:
    void fit()
    {
        auto* prompt = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!prompt || !layout() || !isVisible())
            return;
        prompt->setWordWrap(false);
        layout()->activate();
        // Beside the title a window manager puts its icon and up to three buttons, each
        // about a title bar high, with margins: some eight lines of text in all.
        QFont titleFont = font();
        titleFont.setBold(true);
        const QFontMetrics title(titleFont);
        int width = std::max(layout()->totalMinimumSize().width(),
                             title.horizontalAdvance(windowTitle()) + 8 * title.height());
        if (const QScreen* s = screen())
            width = std::min(width, s->availableGeometry().width());
        setFixedSize(width, layout()->totalMinimumSize().height());
    }
};
}  // namespace

void showMessageBox(QWidget* parent, const Message& message)
{
    OneLineMessageBox box(message.icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
                    message.title.empty() ? qText(ProgramTitle()) : qText(message.title), qText(message.prompt),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));  // fixed, not the translated one
    box.exec();
}

}  // namespace runner
