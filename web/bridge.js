// The wasm side's calls into the page (declared in web/bridge.h): each one hands its arguments, as
// JavaScript values, to the page's handlers, which web/lesson/wasm_bridge.js puts in Module.page.
mergeInto(LibraryManager.library, {
  lesson_build: function (json) { Module.page.build(JSON.parse(UTF8ToString(json))); },
  lesson_set_bar_position: function (part, position, valueText) {
    Module.page.setBarPosition(part, position, UTF8ToString(valueText));
  },
  lesson_set_edit_text: function (part, text) { Module.page.setEditText(part, UTF8ToString(text)); },
  lesson_type_edit_text: function (part, text) { Module.page.typeEditText(part, UTF8ToString(text)); },
  lesson_edit_text__deps: ['malloc'],
  lesson_edit_text: function (part) {
    const text = Module.page.editText(part);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  lesson_set_image_visible: function (part, visible) { Module.page.setImageVisible(part, visible !== 0); },
  lesson_request_paint: function () { Module.page.requestPaint(); },
  lesson_show_chart: function (rgba, width, height, texts, covers, changed, changedCount) {
    // The covers' pixels as the same bytes: a cover's offset counts pixels of four bytes.
    Module.page.showChart(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                          JSON.parse(UTF8ToString(texts)), HEAPU8.subarray(covers),
                          HEAP32.subarray(changed >> 2, (changed >> 2) + 4 * changedCount));
  },
  lesson_text_width: function (font, text) { return Module.page.textWidth(UTF8ToString(font), UTF8ToString(text)); },
  lesson_translate__deps: ['malloc'],
  lesson_translate: function (context, source) {
    const text = Module.page.translate(UTF8ToString(context), UTF8ToString(source));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  lesson_describe_chart: function (text) { Module.page.describeChart(UTF8ToString(text)); },
  lesson_announce: function (text) { Module.page.announce(UTF8ToString(text)); },
  lesson_show_error: function (message) { Module.page.showError(UTF8ToString(message)); },
  lesson_started: function () { Module.page.started(); },
});
