#pragma once
// The Qt side of the layer, private to vcl/*.cpp (and to tests that drive real widgets):
// the widget behind each windowed control, the conversions between our values and Qt's, and
// the one place where handlers are called.

#include "control.h"
#include "graphics.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace vcl {

class TForm;
class TRadioGroup;

struct TFont::Resolved {
    QFont font;
    QFontMetrics metrics;
};

class TCanvas::Impl {
public:
    explicit Impl(QPainter& painter) : painter(painter) {}
    QPainter& painter;
};

namespace detail {

QColor ToQColor(TColor color);
const QFont& ToQFont(const TFont& font);
inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }

// Calls a handler of the program. Any exception it throws is handed to the application object
// here, so that none ever unwinds through Qt's event loop.
void Invoke(const std::function<void()>& handler);

// The dialog keys of a form; true when the key was used (and must go no further).
bool HandleFormKey(TForm& form, const QKeyEvent& event);
// The form whose window holds this widget, or nullptr.
TForm* FormOf(const QWidget* widget);

// The radio buttons of a radio group, one per item, in item order.
std::vector<QWidget*> RadioItems(const TRadioGroup& group);

class WidgetHost {
public:
    // client: the widget that holds the control's children; the control's own widget if none.
    WidgetHost(TWinControl& control, QWidget* widget, QWidget* client = nullptr);
    ~WidgetHost();
    WidgetHost(const WidgetHost&) = delete;
    WidgetHost& operator=(const WidgetHost&) = delete;

    QWidget* Widget() const { return widget_; }
    QWidget* Client() const { return client_ ? client_.data() : widget_.data(); }
    TWinControl& Control() const { return control_; }

    // The control whose widget (or client) this is, or nullptr.
    static TWinControl* ControlOf(const QWidget* widget);

    // Paints the control's face and then its visible graphic children in placement order.
    void PaintClient(QPainter& painter, const QRegion& exposed) const;
    // Lays out the aligned children again (after the client area changed).
    void Realign() const;

private:
    TWinControl& control_;
    QPointer<QWidget> widget_;
    QPointer<QWidget> client_;
};

// A plain container widget: panels, group boxes, radio groups and the form's client area.
class ContainerWidget : public QWidget {
public:
    // Every container paints its whole face, so Qt need not paint what lies beneath first.
    explicit ContainerWidget(TWinControl& control) : control_(&control) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TWinControl* control_;
};

}  // namespace detail
}  // namespace vcl
