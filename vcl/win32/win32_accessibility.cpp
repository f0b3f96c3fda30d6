// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32_accessibility.h"

#include "native_handle.h"
#include "wide_text.h"
#include "vcl/accessibility.h"
#include "vcl/form.h"

#include <oleacc.h>

#include <unordered_map>

namespace vcl::win32 {

namespace {

// IAccessible's interface id, spelled out: mingw's import library hands the program a thunk's
// address in its place.
constexpr GUID kIAccessible{0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// The objects here answer only for the client area (AnswerAccessible turns other object ids away),
// so a Window gets the client role too, not the role of the frame around it. The switch has no
// default; the return after it serves a value outside the listed ones.
long RoleOf(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::Client: return ROLE_SYSTEM_CLIENT;
    case TAccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
    case TAccessibleRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    case TAccessibleRole::Window: return ROLE_SYSTEM_CLIENT;
    case TAccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::Grouping: return ROLE_SYSTEM_GROUPING;
    case TAccessibleRole::Pane: return ROLE_SYSTEM_PANE;
    case TAccessibleRole::EditableText: return ROLE_SYSTEM_TEXT;
    case TAccessibleRole::SpinBox: return ROLE_SYSTEM_SPINBUTTON;
    case TAccessibleRole::StatusBar: return ROLE_SYSTEM_STATUSBAR;
    }
    return ROLE_SYSTEM_CLIENT;
}

// Hands a text to the caller as a BSTR, which the caller then frees. An empty text gives S_FALSE
// and a null string, COM's way of saying there is nothing to tell, so callers can pass on an empty
// name or description without a check of their own.
HRESULT Text(const std::string& text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = SysAllocString(Wide(text).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The object of a windowed control for Windows' screen readers: the control itself (child id
// CHILDID_SELF) and its painted children as simple elements (child id: the child's place among
// the control's children, from 1); a windowed child is an object of its own window.
class ControlAccessible : public IAccessible {
public:
    // The object is made with one reference, which belongs to the table in Objects(). It only
    // borrows the control.
    explicit ControlAccessible(TWinControl& control) : control_(&control) {}
    // A screen reader may hold its reference longer than the control lives. From here on Target
    // finds nothing and the methods that need the control return an error instead of reaching into
    // a destroyed one.
    void Forget() { control_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, kIAccessible)) {
            *out = static_cast<IAccessible*>(this);
            // The pointer handed out counts as a reference of its own, which the caller has to
            // release.
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the object, and references_ with it, may be gone
        // before the return.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: screen readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!control_) return CO_E_OBJNOTCONNECTED;
        // The parent of a client object is the object of the window that holds it, which Windows
        // supplies; hence OBJID_WINDOW on the control's own handle, not the parent control's.
        return AccessibleObjectFromWindow(HandleOf(*control_), DWORD(OBJID_WINDOW), IID_IDispatch, reinterpret_cast<void**>(parent));
    }
    // Painted and windowed children are counted alike, so the ids from 1 to this count are the
    // very ones Target accepts.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!control_) return CO_E_OBJNOTCONNECTED;
        *count = control_->ControlCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
        *child = nullptr;
        const TControl* target = Target(id);
        if (!target) return E_INVALIDARG;
        // CHILDID_SELF gives this same object, with a reference added by QueryInterface.
        if (target == control_) return QueryInterface(IID_IDispatch, reinterpret_cast<void**>(child));
        // A windowed child is asked for through its window, so the caller gets the child's own
        // object, in which that child is CHILDID_SELF.
        if (const auto* windowed = dynamic_cast<const TWinControl*>(target))
            return AccessibleObjectFromWindow(HandleOf(*windowed), DWORD(OBJID_CLIENT), IID_IDispatch, reinterpret_cast<void**>(child));
        return S_FALSE;  // a painted child is a simple element of this object
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
        const TControl* target = Target(id);
        return target ? Text(AccessibleInfo(*target).Name, name) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override {
        const TControl* target = Target(id);
        if (!target) return E_INVALIDARG;
        // What it shows for reading (a read-out's number, an indicator's colour), else its value.
        const TAccessibleInfo info = AccessibleInfo(*target);
        // An info text that is present but empty still decides the answer: Text then returns
        // S_FALSE, and the two sources below are not asked.
        if (info.Text) return Text(*info.Text, value);
        if (const std::optional<std::string> shown = target->AccessibleText()) return Text(*shown, value);
        return Text(target->AccessibleValue(), value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override {
        const TControl* target = Target(id);
        return target ? Text(AccessibleInfo(*target).Description, description) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
        const TControl* target = Target(id);
        if (!target) return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = RoleOf(target->AccessibleRole());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
        const TControl* target = Target(id);
        if (!target) return E_INVALIDARG;
        long bits = 0;
        bool shown = true;
        // A control counts as shown only if it and every parent up to the top are visible: a
        // visible label on a hidden panel is reported invisible.
        for (const TControl* c = target; c; c = c->Parent()) shown = shown && c->Visible();
        if (!shown) bits |= STATE_SYSTEM_INVISIBLE;
        if (!target->Enabled()) bits |= STATE_SYSTEM_UNAVAILABLE;
        // Only windowed controls that accept focus get the focus bits. FOCUSABLE also needs
        // CanFocus at this moment, while FOCUSED compares window handles; GetFocus sees only
        // windows of the calling thread's message queue.
        if (const auto* windowed = dynamic_cast<const TWinControl*>(target); windowed && windowed->AcceptsFocus()) {
            if (windowed->CanFocus()) bits |= STATE_SYSTEM_FOCUSABLE;
            if (GetFocus() == HandleOf(*windowed)) bits |= STATE_SYSTEM_FOCUSED;
        }
        const TAccessibleInfo info = AccessibleInfo(*target);
        if (info.Checked && *info.Checked) bits |= STATE_SYSTEM_CHECKED;
        // The presence of an info text marks something shown for reading, the same text
        // get_accValue prefers.
        if (info.Text) bits |= STATE_SYSTEM_READONLY;
        state->vt = VT_I4;
        state->lVal = bits;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return Text({}, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (file) *file = nullptr;
        if (topic) *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) override {
        // dynamic_cast of a null Target gives null, so an unknown id and a painted child both end
        // as an empty text and S_FALSE, not as an error.
        const auto* windowed = dynamic_cast<const TWinControl*>(Target(id));
        const char letter = windowed ? windowed->Accelerator() : 0;
        return Text(letter ? std::string("Alt+") + letter : std::string(), shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        focus->vt = VT_EMPTY;
        // Only the control's own focus is reported. VT_EMPTY with S_OK says that it does not have
        // it.
        if (control_ && control_->Focused()) focus->vt = VT_I4, focus->lVal = CHILDID_SELF;
        return control_ ? S_OK : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        selection->vt = VT_EMPTY;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
        const auto* windowed = dynamic_cast<const TWinControl*>(Target(id));
        // The name stands for the first of the control's actions, the one accDoDefaultAction
        // carries out; both go by the same list, so a control without actions offers no name and
        // refuses the call.
        return Text(windowed && !windowed->AccessibleActions().empty() ? "Drücken" : "", action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT id) override {
        // Target is null once the control is forgotten, so this check also guards the uses of
        // control_ below.
        const TControl* target = Target(id);
        if (!target) return E_INVALIDARG;
        RECT rect{};
        GetWindowRect(HandleOf(*control_), &rect);
        POINT origin{0, 0};
        // Children are placed relative to the client area, whose corner lies inside the window
        // rectangle when there is a border. With the client corner at (108, 131), a child at Left
        // 10, Top 20 is reported at (118, 151). The control itself is reported by its whole window
        // rectangle.
        ClientToScreen(HandleOf(*control_), &origin);
        if (target == control_) {
            *left = rect.left, *top = rect.top, *width = rect.right - rect.left, *height = rect.bottom - rect.top;
        } else {
            *left = origin.x + target->Left(), *top = origin.y + target->Top(), *width = target->Width(), *height = target->Height();
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* end) override {
        end->vt = VT_EMPTY;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
        hit->vt = VT_EMPTY;
        if (!control_) return CO_E_OBJNOTCONNECTED;
        POINT point{x, y};
        ScreenToClient(HandleOf(*control_), &point);
        // Children are tried from last to first, so where two overlap the later one is found.
        // Right and bottom edges are exclusive: a child at Left 10 with Width 5 covers 10 to 14.
        for (int i = control_->ControlCount() - 1; i >= 0; --i) {
            const TControl* child = control_->Controls(i);
            if (child->Visible() && point.x >= child->Left() && point.x < child->Left() + child->Width() &&
                point.y >= child->Top() && point.y < child->Top() + child->Height()) {
                // Places count from 0 and child ids from 1, as 0 is CHILDID_SELF; Target takes the
                // 1 off again.
                hit->vt = VT_I4, hit->lVal = i + 1;
                return S_OK;
            }
        }
        hit->vt = VT_I4, hit->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
        // Target returns a const control because the queries only read; the action is the one
        // place here that needs to change it.
        auto* windowed = dynamic_cast<TWinControl*>(const_cast<TControl*>(Target(id)));
        if (!windowed || windowed->AccessibleActions().empty()) return DISP_E_MEMBERNOTFOUND;
        if (!windowed->CanFocus()) return E_FAIL;  // as the mouse, it acts only while it takes input
        windowed->DoAccessibleAction(windowed->AccessibleActions().front());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so that an object can go only through Release and not by a delete from outside
    // while references remain.
    virtual ~ControlAccessible() = default;

    // The control a child id names: the control itself, or one of its children.
    const TControl* Target(const VARIANT& id) const {
        // Ids that are not VT_I4 are refused before lVal is read, since the VARIANT then holds
        // something else. With three children, ids 1 to 3 give Controls(0) to Controls(2), and 4
        // or -1 gives null. The place is looked up on each call, so an id follows the order of the
        // children at that time.
        if (!control_ || id.vt != VT_I4) return nullptr;
        if (id.lVal == CHILDID_SELF) return control_;
        if (id.lVal < 1 || id.lVal > control_->ControlCount()) return nullptr;
        return control_->Controls(int(id.lVal - 1));
    }

    TWinControl* control_;
    // Starts at 1 for the table's reference, which ForgetControl gives back.
    ULONG references_ = 1;
};

// The objects handed out, one per control, for as long as the control lives.
std::unordered_map<const TControl*, ControlAccessible*>& Objects() {
    static std::unordered_map<const TControl*, ControlAccessible*> objects;
    return objects;
}

// Where a control is for an accessibility event: its own window, or for a painted control its
// parent's window and its place among the parent's children.
bool EventTarget(const TControl& control, HWND& hwnd, LONG& child) {
    if (const auto* windowed = dynamic_cast<const TWinControl*>(&control)) {
        hwnd = HandleOf(*windowed);
        child = CHILDID_SELF;
        // A control without a window handle yields false, and Notify then raises no event.
        return hwnd != nullptr;
    }
    const TWinControl* parent = control.Parent();
    if (!parent) return false;
    hwnd = HandleOf(*parent);
    // The id has to be the one Target resolves, the place plus one. If the parent does not list
    // the control, child keeps the value the caller set, which in Notify is CHILDID_SELF.
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (parent->Controls(i) == &control) child = i + 1;
    return hwnd != nullptr;
}

void Notify(DWORD event, const TControl& control) {
    HWND hwnd = nullptr;
    LONG child = CHILDID_SELF;
    if (EventTarget(control, hwnd, child)) NotifyWinEvent(event, hwnd, OBJID_CLIENT, child);
}

}  // namespace

void NotifyChange(const TControl& control, Change change) {
    switch (change) {
    case Change::Name: Notify(EVENT_OBJECT_NAMECHANGE, control); break;
    case Change::State: Notify(EVENT_OBJECT_STATECHANGE, control); break;
    case Change::Value: Notify(EVENT_OBJECT_VALUECHANGE, control); break;
    }
    // Sent after every kind of change, for the control itself and then for those it affects. This
    // goes one step only: the controls affected by those are not followed.
    Notify(EVENT_OBJECT_DESCRIPTIONCHANGE, control);
    // The controls whose descriptions follow this one's (the position buttons tell the total).
    for (const TControl* affected : AccessibleInfo(control).Affects) Notify(EVENT_OBJECT_DESCRIPTIONCHANGE, *affected);
}

// Takes the window directly, with no control to look up; the event is for the client object, the
// one AnswerAccessible supplies.
void NotifyFocus(HWND hwnd) { NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, CHILDID_SELF); }

void NotifyFocusOnForm(const TForm& form) { Notify(EVENT_OBJECT_FOCUS, form); }

void NotifySelection(HWND hwnd) { NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd, OBJID_CLIENT, CHILDID_SELF); }

// Speaks of the window as a whole, hence OBJID_WINDOW where the other events name the client area.
void NotifyClosing(HWND hwnd) { NotifyWinEvent(EVENT_OBJECT_HIDE, hwnd, OBJID_WINDOW, CHILDID_SELF); }

LRESULT AnswerAccessible(TWinControl& control, HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The object id is a negative 32-bit number that may arrive in a 64-bit lParam with or without
    // its sign extended, so both sides are cut to LONG before comparing. 0 means that no object is
    // supplied here.
    if (LONG(lParam) != LONG(OBJID_CLIENT) || hwnd != HandleOf(control)) return 0;
    // The reference into the table creates an empty entry at the first request, which the next
    // line fills; later requests get the same object.
    ControlAccessible*& object = Objects()[&control];
    if (!object) object = new ControlAccessible(control);
    // The result carries a reference for the screen reader, apart from the table's, which stays
    // until ForgetControl.
    return LresultFromObject(kIAccessible, wParam, object);
}

// Has to run before the control's memory goes: the table is keyed by address, and a later control
// at the same address would otherwise be given the old object. A control that was never asked
// about has no entry, and nothing happens.
void ForgetControl(const TControl& control) {
    const auto found = Objects().find(&control);
    if (found == Objects().end()) return;
    // Forget comes before Release, as Release may delete the object; if a screen reader still
    // holds it, it lives on without a control.
    found->second->Forget();
    found->second->Release();
    Objects().erase(found);
}

}  // namespace vcl::win32
