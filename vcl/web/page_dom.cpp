// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_dom.h"

#include <emscripten.h>

#include <cstdlib>

// Each call goes to the browser side's function of the same name (LumetraPage in page_runtime.js).

EM_JS(void, lumetra_start, (), { LumetraPage.start(); });
// Texts cross as addresses in the program's memory; UTF8ToString makes a JavaScript string of one
// before the page's function runs, so the caller's buffer need not outlive the call.
EM_JS(void, lumetra_set_colors, (const char* declarations), { LumetraPage.setColors(UTF8ToString(declarations)); });
EM_JS(void, lumetra_shown, (), { LumetraPage.shown(); });
EM_JS(void, lumetra_end, (), { LumetraPage.end(); });
// The font's bytes go as a bare address with their size, since they may contain zeros and are no
// text. The double negation turns the int into a JavaScript boolean.
EM_JS(int, lumetra_add_face, (const char* family, const unsigned char* bytes, int size, int weight, int italic),
      { return LumetraPage.addFace(UTF8ToString(family), bytes, size, weight, !!italic); });
EM_JS(int, lumetra_font, (const char* css, int ascent, int height),
      { return LumetraPage.font(UTF8ToString(css), ascent, height); });
EM_JS(int, lumetra_font_height, (int font), { return LumetraPage.fontHeight(font); });
EM_JS(int, lumetra_text_width, (int font, const char* text), { return LumetraPage.textWidth(font, UTF8ToString(text)); });
EM_JS(int, lumetra_create, (int kind), { return LumetraPage.create(kind); });
EM_JS(int, lumetra_overlay, (), { return LumetraPage.overlay(); });
EM_JS(void, lumetra_remove, (int n), { LumetraPage.remove(n); });
EM_JS(void, lumetra_set_parent, (int n, int parent), { LumetraPage.setParent(n, parent); });
EM_JS(void, lumetra_order, (int parent, const int* children, int count), { LumetraPage.order(parent, children, count); });
EM_JS(void, lumetra_set_geometry, (int n, int left, int top, int width, int height),
      { LumetraPage.setGeometry(n, left, top, width, height); });
EM_JS(void, lumetra_set_visible, (int n, int visible), { LumetraPage.setVisible(n, !!visible); });
EM_JS(void, lumetra_set_enabled, (int n, int enabled), { LumetraPage.setEnabled(n, !!enabled); });
EM_JS(void, lumetra_set_font, (int n, int font), { LumetraPage.setFont(n, font); });
EM_JS(void, lumetra_set_name, (int n, const char* name), { LumetraPage.setName(n, UTF8ToString(name)); });
EM_JS(void, lumetra_set_text, (int n, const char* text), { LumetraPage.setText(n, UTF8ToString(text)); });
// Hands back a buffer made with _malloc, which the caller must free. The size counts UTF-8 bytes,
// not characters, plus one for the closing zero: a lone "é" needs 2 + 1 = 3.
EM_JS(char*, lumetra_text, (int n), {
    var text = LumetraPage.text(n);
    var size = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
});
EM_JS(void, lumetra_set_text_color, (int n, int rgb), { LumetraPage.setTextColor(n, rgb); });
EM_JS(void, lumetra_set_caption, (int n, const char* caption), { LumetraPage.setCaption(n, UTF8ToString(caption)); });
// Both arrays go as addresses that the page reads from the program's memory; a nullptr arrives
// there as 0.
EM_JS(void, lumetra_set_glyph, (int n, const unsigned char* rgba, int width, int height, const double* art, int count),
      { LumetraPage.setGlyph(n, rgba, width, height, art, count); });
EM_JS(void, lumetra_set_default_frame, (int n, int framed), { LumetraPage.setDefaultFrame(n, framed); });
// A null value has to become JavaScript's null here, because UTF8ToString turns address 0 into an
// empty string, and removing an attribute would then look the same as setting it empty.
EM_JS(void, lumetra_attribute, (int n, const char* name, const char* value),
      { LumetraPage.attribute(n, UTF8ToString(name), value ? UTF8ToString(value) : null); });
EM_JS(void, lumetra_place_overlay, (int n, int left, int top, int width, int height, int visible),
      { LumetraPage.overlayPlace(n, left, top, width, height, !!visible); });
EM_JS(int, lumetra_has_focus, (int n), { return LumetraPage.hasFocus(n); });
EM_JS(void, lumetra_focus, (int n, int byKey), { LumetraPage.focus(n, !!byKey); });
EM_JS(int, lumetra_release_focus, (int n), { return LumetraPage.releaseFocus(n); });
EM_JS(void, lumetra_mark_focus, (), { LumetraPage.markFocus(); });
// The items go as an address, not as a JavaScript string as in setText, so the page's function has
// to decode them itself.
EM_JS(void, lumetra_set_items, (int n, const char* items), { LumetraPage.setItems(n, items); });
EM_JS(int, lumetra_item_index, (int n), { return LumetraPage.itemIndex(n); });
EM_JS(void, lumetra_set_item_index, (int n, int index), { LumetraPage.setItemIndex(n, index); });
EM_JS(int, lumetra_focused_item, (int n), { return LumetraPage.focusedItem(n); });
EM_JS(void, lumetra_focus_item, (int n, int index), { LumetraPage.focusItem(n, index); });
EM_JS(void, lumetra_set_item_geometry, (int n, int index, int left, int top, int width, int height),
      { LumetraPage.setItemGeometry(n, index, left, top, width, height); });
EM_JS(void, lumetra_start_timer, (int id, int ms), { LumetraPage.startTimer(id, ms); });
EM_JS(void, lumetra_stop_timer, (int id), { LumetraPage.stopTimer(id); });
EM_JS(void, lumetra_set_title, (int n, const char* title), { LumetraPage.setTitle(n, UTF8ToString(title)); });
EM_JS(void, lumetra_set_icon, (const unsigned char* rgba, int width, int height), { LumetraPage.setIcon(rgba, width, height); });
EM_JS(void, lumetra_set_scroll_range, (int n, int width, int height), { LumetraPage.setScrollRange(n, width, height); });
EM_JS(void, lumetra_ask_frame, (), { LumetraPage.askFrame(); });
// The first four numbers after the element are the area to paint; cl, ct, cw and ch are the left,
// top, width and height of the canvas.
EM_JS(int, lumetra_begin_paint, (int n, int left, int top, int width, int height, int cl, int ct, int cw, int ch, int own),
      { return LumetraPage.beginPaint(n, left, top, width, height, cl, ct, cw, ch, !!own); });
EM_JS(void, lumetra_face, (int n, int rgb, int top, int left, int bottom, int right, int withCanvas),
      { LumetraPage.face(n, rgb, top, left, bottom, right, !!withCanvas); });
EM_JS(void, lumetra_end_paint, (), { LumetraPage.endPaint(); });
EM_JS(void, lumetra_origin, (int left, int top), { LumetraPage.origin(left, top); });
EM_JS(void, lumetra_fill_rect, (int left, int top, int width, int height, int rgb),
      { LumetraPage.fillRect(left, top, width, height, rgb); });
// As with setItems, the text stays an address in the program's memory and the page's function does
// the decoding.
EM_JS(void, lumetra_text_out, (int x, int y, int font, int rgb, const char* text, int width, int height),
      { LumetraPage.textOut(x, y, font, rgb, text, width, height); });
EM_JS(void, lumetra_ellipse, (int left, int top, int width, int height, int brush, int pen),
      { LumetraPage.ellipse(left, top, width, height, brush, pen); });
EM_JS(void, lumetra_line, (int x1, int y1, int x2, int y2, int rgb), { LumetraPage.line(x1, y1, x2, y2, rgb); });
EM_JS(void, lumetra_triangle, (double x1, double y1, double x2, double y2, double x3, double y3, int rgb),
      { LumetraPage.triangle(x1, y1, x2, y2, x3, y3, rgb); });
EM_JS(void, lumetra_say, (const char* described, const char* news), {
    LumetraPage.say(UTF8ToString(described), UTF8ToString(news));
});
EM_JS(void, lumetra_show_error, (const char* caption, const char* text),
      { LumetraPage.showError(UTF8ToString(caption), UTF8ToString(text)); });

namespace vcl::web::page {

void Start() { lumetra_start(); }
void SetColors(const std::string& declarations) { lumetra_set_colors(declarations.c_str()); }
void Shown() { lumetra_shown(); }
void End() { lumetra_end(); }

// The address from c_str() holds for the length of the call, which is enough even for the
// temporary family name that RegisterFontFaces passes.
bool AddFace(const std::string& family, const unsigned char* bytes, int size, int weight, bool italic) {
    return lumetra_add_face(family.c_str(), bytes, size, weight, italic) != 0;
}
// The third argument is the whole line, not the descent: PageFont passes ascent and ascent plus
// descent, so 12 above and 3 below the baseline go as 12 and 15.
int Font(const std::string& css, int ascent, int height) { return lumetra_font(css.c_str(), ascent, height); }
// PageFont asks for this right after Font, so it gets its line height the same way whether the
// program gave the line or the browser measured it.
int FontHeight(int font) { return lumetra_font_height(font); }
// PageFont comes here when it has no metrics of its own for the face, or when those give no width
// for the text.
int TextWidth(int font, const std::string& text) { return lumetra_text_width(font, text.c_str()); }

int Create(int kind) { return lumetra_create(kind); }
int Overlay() { return lumetra_overlay(); }
void Remove(int element) { lumetra_remove(element); }
void SetParent(int element, int parent) { lumetra_set_parent(element, parent); }
// The children are count ints in a row with no end mark, so count must not exceed the array's
// length.
void Order(int parent, const int* children, int count) { lumetra_order(parent, children, count); }
void SetGeometry(int element, int left, int top, int width, int height) { lumetra_set_geometry(element, left, top, width, height); }
void SetVisible(int element, bool visible) { lumetra_set_visible(element, visible); }
void SetEnabled(int element, bool enabled) { lumetra_set_enabled(element, enabled); }
void SetFont(int element, int font) { lumetra_set_font(element, font); }
void SetName(int element, const std::string& name) { lumetra_set_name(element, name.c_str()); }
// The text goes as a zero-terminated string, so a zero character inside it would end it early on
// the page.
void SetText(int element, const std::string& text) { lumetra_set_text(element, text.c_str()); }
std::string Text(int element) {
    char* text = lumetra_text(element);
    // The text is copied before the buffer is freed; the buffer comes from the _malloc in
    // lumetra_text, hence std::free and not delete.
    std::string result = text;
    std::free(text);
    return result;
}
void SetTextColor(int element, int rgb) { lumetra_set_text_color(element, rgb); }
void SetCaption(int element, const std::string& caption) { lumetra_set_caption(element, caption.c_str()); }
// The pointers are passed on as they are, so the arrays must stay valid for the call, and count
// must match the numbers in art.
void SetGlyph(int element, const unsigned char* rgba, int width, int height, const double* art, int count) {
    lumetra_set_glyph(element, rgba, width, height, art, count);
}
void SetDefaultFrame(int element, bool framed) { lumetra_set_default_frame(element, framed); }
// The value is a plain pointer, unlike the strings of the other setters, so that nullptr can get
// through and stay distinct from an empty value.
void Attribute(int element, const char* name, const char* value) { lumetra_attribute(element, name, value); }
void PlaceOverlay(int element, int left, int top, int width, int height, bool visible) {
    lumetra_place_overlay(element, left, top, width, height, visible);
}

bool HasFocus(int element) { return lumetra_has_focus(element) != 0; }
// The browser fires the focus event at once, so lumetra_page_focus_moved can run before this
// returns. A caller must have its own state in order first.
void Focus(int element, bool byKey) { lumetra_focus(element, byKey); }
// The page's answer comes back as an int; anything but 0 counts as true.
bool ReleaseFocus(int element) { return lumetra_release_focus(element) != 0; }
void MarkFocus() { lumetra_mark_focus(); }

// The string must live until the call returns, since the page is given its address and not a copy.
void SetItems(int element, const std::string& itemsByLine) { lumetra_set_items(element, itemsByLine.c_str()); }
int ItemIndex(int element) { return lumetra_item_index(element); }
void SetItemIndex(int element, int index) { lumetra_set_item_index(element, index); }
int FocusedItem(int element) { return lumetra_focused_item(element); }
void FocusItem(int element, int index) { lumetra_focus_item(element, index); }
void SetItemGeometry(int element, int index, int left, int top, int width, int height) {
    lumetra_set_item_geometry(element, index, left, top, width, height);
}
// The number comes back through lumetra_page_timer to TimerElapsed. A timer fires once per start,
// so a repeat needs another StartTimer.
void StartTimer(int id, int ms) { lumetra_start_timer(id, ms); }
void StopTimer(int id) { lumetra_stop_timer(id); }

void SetTitle(int element, const std::string& title) { lumetra_set_title(element, title.c_str()); }
void SetIcon(const unsigned char* rgba, int width, int height) { lumetra_set_icon(rgba, width, height); }
void SetScrollRange(int element, int width, int height) { lumetra_set_scroll_range(element, width, height); }

// The page answers later through lumetra_page_frame, which runs PageWindow::PaintFrame; nothing is
// painted during this call.
void AskFrame() { lumetra_ask_frame(); }
// The drawing calls below name no element: they go to the window given here, so they belong
// between this call and EndPaint. When the result is true, painting just the area asked for would
// leave the rest of the canvas blank.
bool BeginPaint(int element, int left, int top, int width, int height, int canvasLeft, int canvasTop, int canvasWidth,
                int canvasHeight, bool ownFace) {
    return lumetra_begin_paint(element, left, top, width, height, canvasLeft, canvasTop, canvasWidth, canvasHeight, ownFace) != 0;
}
// The edges come as top, left, bottom, right, while other calls here put left before top. All are
// ints, so the compiler would not notice a swap.
void Face(int element, int rgb, int top, int left, int bottom, int right, bool withCanvas) {
    lumetra_face(element, rgb, top, left, bottom, right, withCanvas);
}
void EndPaint() { lumetra_end_paint(); }
// The position counts from the window, not from the previous origin, so going from one child to
// the next needs no step back.
void Origin(int left, int top) { lumetra_origin(left, top); }
// Takes a width and height, where a TRect has right and bottom: left 5 and right 20 go as 5 and
// 15.
void FillRect(int left, int top, int width, int height, int rgb) { lumetra_fill_rect(left, top, width, height, rgb); }
// Width and height are the limits of the clip, not the size of the text, and like x and y they
// count from the current origin.
void TextOut(int x, int y, int font, int rgb, const std::string& text, int width, int height) {
    lumetra_text_out(x, y, font, rgb, text.c_str(), width, height);
}
void Ellipse(int left, int top, int width, int height, int brush, int pen) { lumetra_ellipse(left, top, width, height, brush, pen); }
void Line(int x1, int y1, int x2, int y2, int rgb) { lumetra_line(x1, y1, x2, y2, rgb); }
// The corners are doubles, unlike the whole pixels of the other shapes, so they can lie between
// pixels.
void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, int rgb) { lumetra_triangle(x1, y1, x2, y2, x3, y3, rgb); }

// Both texts go over separately, because the page decides whether the live region has to carry the
// description too.
void Say(const std::string& described, const std::string& news) { lumetra_say(described.c_str(), news.c_str()); }
void ShowError(const std::string& caption, const std::string& text) { lumetra_show_error(caption.c_str(), text.c_str()); }

}  // namespace vcl::web::page
