// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_objects.h"

#include "vcl/accessibility.h"
#include "vcl/form.h"
#include "qt_graphics.h"
#include "qt_values.h"
#include "vcl/radio_group.h"
#include "radio_items.h"
#include "vcl/texts.h"
#include "widget_host.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QFontMetrics>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <unordered_map>

namespace vcl::detail {

namespace {

QString NameOf(const TControl& control) { return ToQString(AccessibleInfo(control).Name); }

QAccessible::Role RoleOf(const TControl& control) {
    switch (control.AccessibleRole()) {
    case TAccessibleRole::Client: return QAccessible::Client;
    case TAccessibleRole::Graphic: return QAccessible::Graphic;
    case TAccessibleRole::StaticText: return QAccessible::StaticText;
    case TAccessibleRole::Window: return QAccessible::Window;
    case TAccessibleRole::PushButton: return QAccessible::PushButton;
    case TAccessibleRole::Grouping: return QAccessible::Grouping;
    case TAccessibleRole::Pane: return QAccessible::Pane;
    case TAccessibleRole::EditableText: return QAccessible::EditableText;
    case TAccessibleRole::SpinBox: return QAccessible::SpinBox;
    case TAccessibleRole::StatusBar: return QAccessible::StatusBar;
    }
    return QAccessible::Client;
}

// The labelled-by pairs the control is part of, either side.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LabelRelations(const TControl& control,
                                                                          QAccessible::Relation match) {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations;
    const TAccessibleInfo info = AccessibleInfo(control);
    if ((match & QAccessible::Label) && info.LabelledBy)
        relations.append({AccessibleOf(*info.LabelledBy), QAccessible::Label});
    if (!(match & QAccessible::Labelled)) return relations;
    const TControl* parent = control.Parent();
    if (!parent) return relations;
    // A label names a control beside it: look among its siblings and their children.
    const std::function<void(const TWinControl&)> scan = [&](const TWinControl& container) {
        for (int i = 0; i < container.ControlCount(); ++i) {
            const TControl* other = container.Controls(i);
            if (other != &control && AccessibleInfo(*other).LabelledBy == &control)
                relations.append({AccessibleOf(*other), QAccessible::Labelled});
            if (const auto* windowed = dynamic_cast<const TWinControl*>(other)) scan(*windowed);
        }
    };
    if (const TForm* form = control.ParentForm()) scan(*form);
    return relations;
}

// Whether a control is on the screen: it and every container around it visible.
bool Showing(const TControl& control) {
    for (const TControl* c = &control; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

// The toolkit has no name for a form's saying its state; this one is the layer's.
const QString& SayStateAction() {
    static const QString name = QStringLiteral("SayState");
    return name;
}

// The actions in the program's words (see TLayerTexts), as the rest of what the window says: the
// bus hands a screen reader the names an object lists, and the toolkit's own are English.
struct ActionWord {
    const QString& toolkit;
    const std::string TLayerTexts::*word;
};
constexpr int kActionWords = 6;
const ActionWord& ActionWords(int i) {
    static const ActionWord words[kActionWords] = {
        {QAccessibleActionInterface::pressAction(), &TLayerTexts::PressAction},
        {QAccessibleActionInterface::increaseAction(), &TLayerTexts::IncreaseAction},
        {QAccessibleActionInterface::decreaseAction(), &TLayerTexts::DecreaseAction},
        {QAccessibleActionInterface::setFocusAction(), &TLayerTexts::FocusAction},
        {QAccessibleActionInterface::toggleAction(), &TLayerTexts::SelectAction},
        {SayStateAction(), &TLayerTexts::StateAction},
    };
    return words[i];
}
QString Word(const ActionWord& action) { return ToQString(LayerTexts().*action.word); }

QStringList InProgramWords(QStringList names) {
    for (QString& name : names)
        for (int i = 0; i < kActionWords; ++i)
            if (name == ActionWords(i).toolkit) name = Word(ActionWords(i));
    return names;
}

// The toolkit's name of an action, from either word.
QString ToolkitAction(const QString& name) {
    for (int i = 0; i < kActionWords; ++i)
        if (name == Word(ActionWords(i))) return ActionWords(i).toolkit;
    return name;
}

// The toolkit's name of a control's action.
const QString& ToolkitAction(TWinControl::TAccessibleAction action) {
    switch (action) {
    case TWinControl::TAccessibleAction::Increase: return QAccessibleActionInterface::increaseAction();
    case TWinControl::TAccessibleAction::Decrease: return QAccessibleActionInterface::decreaseAction();
    case TWinControl::TAccessibleAction::SayState: return SayStateAction();
    case TWinControl::TAccessibleAction::Press: break;
    }
    return QAccessibleActionInterface::pressAction();
}

void AddChecked(const TControl& control, QAccessible::State& state) {
    if (const auto checked = AccessibleInfo(control).Checked) {
        state.checkable = true;
        state.checked = *checked;
    }
}

// The text of a control that shows text and takes none: a screen reader's review keys read it
// through this, character by character or whole.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        if (endOffset < 0) endOffset = characterCount();
        return Content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Content().size()); }
    // Where each character stands on the screen: a review cursor reads text by its place, and
    // without these boxes a screen reader reads the object's name instead.
    QRect characterRect(int offset) const override {
        const QString content = Content();
        if (offset < 0 || offset >= content.size()) return {};
        const QRect area = TextArea();
        const QFontMetrics metrics(TextFont());
        return {area.left() + metrics.horizontalAdvance(content.left(offset)), area.top(),
                metrics.horizontalAdvance(content.at(offset)), area.height()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QString Content() const = 0;
    // The text's place on the screen (empty while not shown) and its font.
    virtual QRect TextArea() const = 0;
    virtual QFont TextFont() const = 0;
};

// A control its container paints (a label or a shape): it has no widget, so its object is the
// layer's own, placed among its container's children.
class GraphicAccessible : public QAccessibleInterface, public ReadOnlyText {
public:
    explicit GraphicAccessible(const TGraphicControl& control) : control_(control) {}
    // Both bases name a text(); keep the text interface's beside the one overridden below.
    using ReadOnlyText::text;

    const TGraphicControl& Control() const { return control_; }

    bool isValid() const override { return true; }  // dropped before its control goes
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        const TWinControl* parent = control_.Parent();
        return parent ? detail::HostOf(*parent).Widget()->window()->windowHandle() : nullptr;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return LabelRelations(control_, match);
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return control_.Parent() ? AccessibleOf(*control_.Parent()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return NameOf(control_);
        case QAccessible::Description: return ToQString(AccessibleInfo(control_).Description);
        case QAccessible::Value: return Content();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // As for a hidden widget: a control that is not shown takes no room on the screen.
        const TWinControl* parent = control_.Parent();
        if (!parent || !Showing(control_)) return {};
        const QPoint topLeft = detail::HostOf(*parent).Client()->mapToGlobal(QPoint(control_.Left(), control_.Top()));
        return {topLeft, QSize(control_.Width(), control_.Height())};
    }
    QAccessible::Role role() const override {
        return RoleOf(control_);
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Showing(control_);
        state.offscreen = state.invisible;
        state.disabled = !control_.Enabled();
        state.readOnly = true;
        AddChecked(control_, state);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && (control_.AccessibleText() || AccessibleInfo(control_).Text))
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

protected:
    QString Content() const override {
        if (const auto text = control_.AccessibleText()) return ToQString(*text);
        return ToQString(AccessibleInfo(control_).Text.value_or(std::string()));
    }
    QRect TextArea() const override { return rect(); }
    QFont TextFont() const override { return ToQFont(control_.Font()); }

private:
    const TGraphicControl& control_;
};

// The widget of a windowed control. Its children are the control's own, windowed and painted,
// in the order they were placed (the form's scroll area and client widget are left out), and a
// radio group's items; the kind of control decides its role and what more it offers: a button
// can be pressed, an up-down can be stepped, an edit and a static text have text.
//
// An up-down tells its position as its description, not through a value: Qt 6.4's bridge adds its
// own English "Increase" and "Decrease" actions to any object with a value, beside the German
// ones below.
class WindowedAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    WindowedAccessible(TWinControl& control, QWidget* widget) : QAccessibleWidget(widget, RoleOf(control)), control_(control) {}
    using ReadOnlyText::text;  // as in GraphicAccessible

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return NameOf(control_);
        case QAccessible::Description: return ToQString(AccessibleInfo(control_).Description);
        case QAccessible::Value:
            if (control_.AccessibleRole() == TAccessibleRole::EditableText) return Content();
            return {};
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (control_.AccessibleRole() == TAccessibleRole::EditableText) state.readOnly = true;
        // While no control has the focus, the keys go to the active form itself.
        if (control_.AsForm() && !QApplication::focusWidget() && widget()->isActiveWindow())
            state.focused = true;
        AddChecked(control_, state);
        return state;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return LabelRelations(control_, match);
    }

    QAccessibleInterface* parent() const override {
        return control_.Parent() ? AccessibleOf(*control_.Parent()) : QAccessibleWidget::parent();
    }
    int childCount() const override { return int(InTree().size() + Items().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& shown = InTree();
        if (index < 0) return nullptr;
        if (std::size_t(index) < shown.size()) return AccessibleOf(*shown[std::size_t(index)]);
        const auto items = Items();
        const auto item = std::size_t(index) - shown.size();
        return item < items.size() ? QAccessible::queryAccessibleInterface(items[item]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    // Windowed children lie above painted ones, later ones above earlier ones.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* painted = nullptr;
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* candidate = child(i);
            if (!candidate || candidate->state().invisible || !candidate->rect().contains(x, y)) continue;
            if (candidate->object()) return candidate;
            if (!painted) painted = candidate;
        }
        return painted;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface &&
            control_.AccessibleText())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // A button is pressed and an up-down stepped exactly as by the mouse, and only while the
    // mouse could reach them.
    QStringList actionNames() const override {
        QStringList names;
        for (const auto action : control_.AccessibleActions()) names << ToolkitAction(action);
        return InProgramWords(names + QAccessibleWidget::actionNames());
    }
    QString localizedActionName(const QString& name) const override { return InProgramWords({name}).front(); }
    QString localizedActionDescription(const QString&) const override { return {}; }
    // The keys that do the control's first action from anywhere in the window (press a button,
    // have the form say its state), as mnemonic;sequence;shortcut: its accelerator letter (Orca
    // speaks the letter; the window takes it with Alt and alone), Esc for the cancelling button,
    // Enter for the default one, or the key the layer names (F2 for the state).
    QStringList keyBindingsForAction(const QString& word) const override {
        const QString name = ToolkitAction(word);
        const auto actions = control_.AccessibleActions();
        if (actions.empty() || name != ToolkitAction(actions.front())) return QAccessibleWidget::keyBindingsForAction(name);
        if (const char letter = control_.Accelerator()) return {QStringLiteral("<Alt>") + QChar::fromLatin1(letter)};
        if (control_.AnswersDialogKey(TWinControl::TDialogKey::Escape)) return {QStringLiteral(";;Escape")};
        if (control_.AnswersDialogKey(TWinControl::TDialogKey::DefaultEnter)) return {QStringLiteral(";;Return")};
        if (const std::string key = AccessibleInfo(control_).Shortcut; !key.empty()) return {";;" + ToQString(key)};
        return {};
    }
    void doAction(const QString& word) override {
        const QString name = ToolkitAction(word);
        if (!control_.CanFocus()) return;
        for (const auto action : control_.AccessibleActions()) {
            if (name != ToolkitAction(action)) continue;
            control_.DoAccessibleAction(action);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

protected:
    QRect TextArea() const override { return rect(); }
    QFont TextFont() const override { return widget()->font(); }
    QString Content() const override {
        const auto text = control_.AccessibleText();
        return text ? ToQString(*text) : QString();
    }

private:
    std::vector<QRadioButton*> Items() const {
        const auto* group = dynamic_cast<const TRadioGroup*>(&control_);
        return group ? RadioItems(*group) : std::vector<QRadioButton*>{};
    }
    // The controls that are in the tree, in the order they were placed. Whether a control is
    // left out never changes, so the list is made again only when controls were added.
    const std::vector<const TControl*>& InTree() const {
        if (shownOf_ != control_.ControlCount()) {
            shown_.clear();
            for (int i = 0; i < control_.ControlCount(); ++i)
                if (!AccessibleInfo(*control_.Controls(i)).Ignored) shown_.push_back(control_.Controls(i));
            shownOf_ = control_.ControlCount();
        }
        return shown_;
    }

    TWinControl& control_;
    mutable std::vector<const TControl*> shown_;
    mutable int shownOf_ = -1;
};

// An item of a radio group: a radio button, its state and its action in German (the toolkit's
// own object for it says "Toggle" and "Toggles the state").
class RadioItemAccessible : public QAccessibleWidget {
public:
    explicit RadioItemAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Button()->text().remove('&');
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return InProgramWords(QStringList{toggleAction()} + QAccessibleWidget::actionNames()); }
    QString localizedActionName(const QString& name) const override { return InProgramWords({name}).front(); }
    QString localizedActionDescription(const QString&) const override { return {}; }
    void doAction(const QString& word) override {
        const QString name = ToolkitAction(word);
        if (name != toggleAction()) return QAccessibleWidget::doAction(name);
        if (Button()->isEnabled() && Button()->isVisible()) Button()->click();
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

std::unordered_map<const TControl*, QAccessible::Id>& GraphicIds() {
    // Never destroyed, as the widget hosts: a control that outlives main() still takes its
    // entry out.
    static auto& ids = *new std::unordered_map<const TControl*, QAccessible::Id>;
    return ids;
}

}  // namespace

QAccessibleInterface* AccessibleOf(const TControl& control) {
    if (const auto* windowed = dynamic_cast<const TWinControl*>(&control))
        return QAccessible::queryAccessibleInterface(detail::HostOf(*windowed).Widget());
    if (const auto known = GraphicIds().find(&control); known != GraphicIds().end())
        return QAccessible::accessibleInterface(known->second);
    const auto* graphic = dynamic_cast<const TGraphicControl*>(&control);
    if (!graphic) return nullptr;
    auto* made = new GraphicAccessible(*graphic);
    GraphicIds().emplace(&control, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* item = qobject_cast<QAbstractButton*>(widget); item && item->parentWidget() &&
        dynamic_cast<const TRadioGroup*>(WidgetHost::ControlOf(item->parentWidget())))
        return new RadioItemAccessible(item);
    TWinControl* control = WidgetHost::ControlOf(widget);
    // The form's client widget carries the form too; only a control's own widget stands for it.
    if (!control || detail::HostOf(*control).Widget() != widget) return nullptr;
    return new WindowedAccessible(*control, widget);
}

void ForgetAccessible(const TControl& control) {
    const auto known = GraphicIds().find(&control);
    if (known == GraphicIds().end()) return;
    QAccessible::deleteAccessibleInterface(known->second);
    GraphicIds().erase(known);
}

}  // namespace vcl::detail
