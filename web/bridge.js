// The wasm side's calls into the page (declared in web/bridge.h): each one hands its arguments, as
// JavaScript values, to the page's controls in lesson.js.
mergeInto(LibraryManager.library, {
  lesson_build: function (json) { LessonPage.build(JSON.parse(UTF8ToString(json))); },
  lesson_set_bar_position: function (part, position) { LessonPage.setBarPosition(part, position); },
  lesson_set_edit_text: function (part, text) { LessonPage.setEditText(part, UTF8ToString(text)); },
  lesson_type_edit_text: function (part, text) { LessonPage.typeEditText(part, UTF8ToString(text)); },
  lesson_edit_text__deps: ['malloc'],
  lesson_edit_text: function (part) {
    const text = LessonPage.editText(part);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  lesson_set_image_visible: function (part, visible) { LessonPage.setImageVisible(part, visible !== 0); },
  lesson_request_paint: function () { LessonPage.requestPaint(); },
  lesson_show_chart: function (rgba, width, height, texts, covers, changed, changedCount) {
    // The covers' pixels as the same bytes: a cover's offset counts pixels of four bytes.
    LessonPage.showChart(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                         JSON.parse(UTF8ToString(texts)), HEAPU8.subarray(covers),
                         HEAP32.subarray(changed >> 2, (changed >> 2) + 4 * changedCount));
  },
  lesson_text_width: function (font, text) { return LessonPage.textWidth(UTF8ToString(font), UTF8ToString(text)); },
  lesson_show_error: function (message) { LessonPage.showError(UTF8ToString(message)); },
  lesson_started: function () { LessonPage.started(); },
});
