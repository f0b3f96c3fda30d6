// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's view of Lumetra's window from another process, through Windows' own
// accessibility interfaces: the window's object and every object and element below it, one line
// each (depth, name, role, state, description, value, tab-separated, UTF-8), or the default
// action of the object named on the command line.
//
//   accessible_reader.exe                  prints the tree
//   accessible_reader.exe NAME             does NAME's default action (exit 1: no such object)
//   accessible_reader.exe --listen SECONDS prints the change events the window sends meanwhile,
//                                          one line each: the event and the object's name

#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr GUID kIAccessible{0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

std::string Utf8(BSTR text) {
    if (!text) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
    SysFreeString(text);
    return out;
}

VARIANT Child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Prints the element (or acts on it when its name is wanted); true once the action is done.
bool Visit(IAccessible* object, long id, int depth, const std::string& wanted) {
    const VARIANT self = Child(id);
    BSTR name = nullptr, description = nullptr, value = nullptr;
    object->get_accName(self, &name);
    object->get_accDescription(self, &description);
    object->get_accValue(self, &value);
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    object->get_accRole(self, &role);
    object->get_accState(self, &state);
    const std::string text = Utf8(name);
    if (!wanted.empty()) {
        Utf8(description), Utf8(value);
        return text == wanted && SUCCEEDED(object->accDoDefaultAction(self));
    }
    std::printf("%d\t%s\t%ld\t%lx\t%s\t%s\n", depth, text.c_str(), role.vt == VT_I4 ? role.lVal : -1L,
                state.vt == VT_I4 ? state.lVal : 0L, Utf8(description).c_str(), Utf8(value).c_str());
    return false;
}

bool Walk(IAccessible* object, int depth, const std::string& wanted) {
    if (Visit(object, CHILDID_SELF, depth, wanted)) return true;
    long count = 0;
    object->get_accChildCount(&count);
    for (long i = 1; i <= count; ++i) {
        IDispatch* dispatch = nullptr;
        const HRESULT got = object->get_accChild(Child(i), &dispatch);
        if (got == S_OK && dispatch) {
            IAccessible* child = nullptr;
            const bool found = SUCCEEDED(dispatch->QueryInterface(kIAccessible, reinterpret_cast<void**>(&child))) &&
                               Walk(child, depth + 1, wanted);
            if (child) child->Release();
            dispatch->Release();
            if (found) return true;
        } else if (Visit(object, i, depth + 1, wanted)) {
            return true;
        }
    }
    return false;
}

const char* EventName(DWORD event) {
    switch (event) {
    case EVENT_OBJECT_NAMECHANGE: return "name";
    case EVENT_OBJECT_DESCRIPTIONCHANGE: return "description";
    case EVENT_OBJECT_STATECHANGE: return "state";
    case EVENT_OBJECT_VALUECHANGE: return "value";
    case EVENT_OBJECT_FOCUS: return "focus";
    default: return nullptr;
    }
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    const char* what = EventName(event);
    IAccessible* source = nullptr;
    VARIANT id;
    VariantInit(&id);
    if (!what || FAILED(AccessibleObjectFromEvent(hwnd, object, child, &source, &id)) || !source) return;
    BSTR name = nullptr;
    source->get_accName(id, &name);
    std::printf("%s\t%s\n", what, Utf8(name).c_str());
    std::fflush(stdout);
    source->Release();
}

// Prints the window's change events for a while, from outside its process.
int Listen(HWND window, int seconds) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, Heard, process, 0,
                                               WINEVENT_OUTOFCONTEXT);
    if (!hook) return 2;
    std::puts("listening");
    std::fflush(stdout);
    const DWORD end = GetTickCount() + DWORD(seconds) * 1000;
    while (GetTickCount() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string wanted = argc > 1 ? argv[1] : "";
    CoInitialize(nullptr);
    const HWND window = FindWindowW(L"LumetraForm", L"Lumetra");
    if (window && wanted == "--listen" && argc > 2) return Listen(window, std::atoi(argv[2]));
    IAccessible* root = nullptr;
    if (!window || FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), kIAccessible, reinterpret_cast<void**>(&root)))) {
        std::fputs("no Lumetra window\n", stderr);
        return 2;
    }
    const bool acted = Walk(root, 0, wanted);
    root->Release();
    CoUninitialize();
    return wanted.empty() || acted ? 0 : 1;
}
