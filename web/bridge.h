#pragma once
// What the wasm side of a lesson page asks of the page's script (web/bridge.js forwards each call to
// the page's handlers in web/lesson/page.js). Strings go over as UTF-8; a string coming back is malloc'ed and
// becomes the caller's.
#include <cstdint>

extern "C" {

// The form's parts as a JSON text (DescriptionJson in web/page.cpp); the page builds its elements from it.
void lesson_build(const char* descriptionJson);
// valueText: what a reader says of the bar there ("a = 0,2").
void lesson_set_bar_position(int part, int position, const char* valueText);
void lesson_set_edit_text(int part, const char* text);
// As typing over the whole text would: the box keeps what it accepts (its length limit) of it.
void lesson_type_edit_text(int part, const char* text);
char* lesson_edit_text(int part);
void lesson_set_image_visible(int part, int visible);
// Asks for a frame: the script calls lesson_paint once before the next time the screen is drawn.
void lesson_request_paint();
// Shows RGBA pixels (row after row, width * height of them) on the chart's canvas, and the textCount
// texts drawn over them by the browser, each with what the frame paints over it from covers
// (web::ShownText of web/chart_picture.h). changed: changedCount boxes of the pixels that may differ
// from the last frame's, four ints each (left, top, right, bottom; device pixels).
void lesson_show_chart(const std::uint8_t* rgba, int width, int height, const void* texts, int textCount,
                       const std::uint8_t* covers, const int* changed, int changedCount);
// A text's advance in a CSS font, as the browser measures it, CSS pixels.
double lesson_text_width(const char* font, const char* text);
// A text in the language the page speaks: its translation in the page's catalogue, or the source itself.
char* lesson_translate(const char* context, const char* source);
// What the chart shows now, for a reader that looks at it; announced to nobody.
void lesson_describe_chart(const char* text);
// Said politely, once the reader has finished what it was saying: a value the program just showed.
void lesson_announce(const char* text);
// A failure the page shows the user; the form goes on where it can.
void lesson_show_error(const char* message);
// The form is built and its first frame is asked for.
void lesson_started();
}
