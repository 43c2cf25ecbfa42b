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
  lesson_show_chart__deps: ['$shownTexts'],
  lesson_show_chart: function (rgba, width, height, texts, textCount, covers, changed, changedCount) {
    // The covers' pixels as the same bytes: a cover's offset counts pixels of four bytes.
    Module.page.showChart(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                          shownTexts(texts, textCount), HEAPU8.subarray(covers),
                          HEAP32.subarray(changed >> 2, (changed >> 2) + 4 * changedCount));
  },
  // web::ShownText, 48 bytes each: x and y (doubles), then text, font (pointers), color, coverOffset,
  // coverLeft, coverTop, coverWidth, coverHeight (32 bits each).
  $shownTexts: function (texts, count) {
    const shown = [];
    for (let i = 0; i < count; ++i) {
      const at = texts + 48 * i;
      const words = at >> 2;
      const text = {x: HEAPF64[at >> 3], y: HEAPF64[(at >> 3) + 1], text: UTF8ToString(HEAPU32[words + 4]),
                    font: UTF8ToString(HEAPU32[words + 5]), color: '#' + HEAPU32[words + 6].toString(16).padStart(6, '0')};
      if (HEAP32[words + 7] >= 0) {
        text.cover = {offset: HEAP32[words + 7], left: HEAP32[words + 8], top: HEAP32[words + 9],
                      width: HEAP32[words + 10], height: HEAP32[words + 11]};
      }
      shown.push(text);
    }
    return shown;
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
