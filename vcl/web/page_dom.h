// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page as the web backend reaches it: thin calls into the browser side (page_runtime.js),
// which makes and changes the elements behind the controls and paints on their canvases.
// Elements are known by number; 0 is none. Texts go as UTF-8, colours as 0xRRGGBB.

#include <string>

namespace vcl::web::page {

void Start();
// The system colours, as CSS custom properties ("--lm-button:#efefef;...") that the page's own
// styles use.
void SetColors(const std::string& declarations);
// The program's forms stand: the page shows them and then starts taking input (see Start in
// page_events.cpp).
void Shown();
void End();

// A face with its weight (400 regular, 700 bold) and slant.
bool AddFace(const std::string& family, const unsigned char* bytes, int size, int weight, bool italic);
// The page's number for a CSS font, with its line (ascent and height) when the program knows it
// (-1: the browser measures it).
int Font(const std::string& css, int ascent, int height);
int FontHeight(int font);
int TextWidth(int font, const std::string& text);

int Create(int kind);
int Overlay();
void Remove(int element);
void SetParent(int element, int parent);
void Order(int parent, const int* children, int count);
void SetGeometry(int element, int left, int top, int width, int height);
void SetVisible(int element, bool visible);
void SetEnabled(int element, bool enabled);
// A font the page knows by number (see Font).
void SetFont(int element, int font);
void SetName(int element, const std::string& name);
void SetText(int element, const std::string& text);
std::string Text(int element);
void SetTextColor(int element, int rgb);
void SetCaption(int element, const std::string& caption);
// A bitmap button's glyph: its two pictures, normal and greyed side by side, as straight RGBA
// rows (nullptr takes the glyph away), and their vector art as the numbers of GlyphArtNumbers
// (page_window.cpp), which the page draws on a display of another density than 1.
void SetGlyph(int element, const unsigned char* rgba, int width, int height, const double* art, int count);
void SetDefaultFrame(int element, bool framed);
// Sets an attribute of the element (of an edit: of its field); nullptr removes it.
void Attribute(int element, const char* name, const char* value);
void PlaceOverlay(int element, int left, int top, int width, int height, bool visible);

bool HasFocus(int element);
void Focus(int element, bool byKey);
bool ReleaseFocus(int element);
void MarkFocus();

void SetItems(int element, const std::string& itemsByLine);
int ItemIndex(int element);
void SetItemIndex(int element, int index);
int FocusedItem(int element);
void FocusItem(int element, int index);
void SetItemGeometry(int element, int index, int left, int top, int width, int height);
// Has the page call the program's timer of this number once, after ms (see lumetra_page_timer);
// started again before that, it waits anew.
void StartTimer(int id, int ms);
void StopTimer(int id);

// The page's title and the name of the form's element.
void SetTitle(int element, const std::string& title);
void SetIcon(const unsigned char* rgba, int width, int height);
void SetScrollRange(int element, int width, int height);

// Asks for a call of the program's frame function before the next frame is shown.
void AskFrame();
// Starts painting the area left, top, width x height of a window, on its canvas, which covers
// canvasLeft, canvasTop, canvasWidth x canvasHeight of it (ownFace: the element shows the rest
// itself, see Face). Returns true when the canvas was made anew, blank: then all of it is to be
// painted.
bool BeginPaint(int element, int left, int top, int width, int height, int canvasLeft, int canvasTop, int canvasWidth,
                int canvasHeight, bool ownFace);
// Shows the window's face in one colour with lines of the colours given along its edges (-1:
// none), with no canvas, or with one over a part of it (withCanvas: painted next).
void Face(int element, int rgb, int top, int left, int bottom, int right, bool withCanvas);
void EndPaint();
// Moves the origin to (left, top) of the window being painted.
void Origin(int left, int top);
void FillRect(int left, int top, int width, int height, int rgb);
// Clipped to the origin's width x height unless width is negative.
void TextOut(int x, int y, int font, int rgb, const std::string& text, int width, int height);
void Ellipse(int left, int top, int width, int height, int brush, int pen);
void Line(int x1, int y1, int x2, int y2, int rgb);
void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, int rgb);

// Has a screen reader say the news of an input: described, the new description of the focused
// control, then news. The live region carries both where the browser does not speak a focused
// element's new description itself, else news alone: each once.
void Say(const std::string& described, const std::string& news);
void ShowError(const std::string& caption, const std::string& text);

}  // namespace vcl::web::page
