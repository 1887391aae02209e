// The page's script as the C++ front end imports it (web/page_imports.h):
// each import hands over to ZavPage (page.js). Those that wait yield to the
// browser through Asyncify and resume the caller when they are done.
mergeInto(LibraryManager.library, {
  zav_page_picture: function (density, number) {
    return Asyncify.handleSleep(function (wakeUp) {
      ZavPage.picture(density, number).then(function (handle) {
        ZavPage.resume(wakeUp, handle);
      });
    });
  },
  zav_page_show_picture: function (handle) {
    ZavPage.show(handle);
  },
  zav_page_yield: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      ZavPage.yieldOnce(wakeUp);
    });
  },
  zav_page_tell_state: function (mode, angle) {
    ZavPage.tellState(mode, angle);
  },
  zav_page_decode_set: function (density) {
    ZavPage.decodeSet(density);
  },
  zav_page_drop_set: function (density) {
    ZavPage.dropSet(density);
  },
  zav_page_end: function () {
    ZavPage.end();
  },
  zav_page_report_error: function (number, detail) {
    ZavPage.reportError(number, UTF8ToString(detail));
  },
});
