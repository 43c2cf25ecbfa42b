// The texts Qt itself shows, such as the context menus of the bars and the edit box, follow the
// language the user's environment names. Each locale runs in a process of its own (see CMakeLists.txt),
// since a program reads the user's language once, at start, as the application object is made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <functional>

#include "window/application.h"
#include "window/controls.h"

namespace {

// The first entry of the menu the control opens on a right click; the menu is closed again at once.
// A bar runs its menu in a loop of its own, an edit box leaves it open and returns: the check runs
// from that loop or from the one after the click.
QString FirstEntryOfContextMenu(QWidget& control) {
  QString first;
  QTimer::singleShot(0, [&first] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      if (!menu->actions().isEmpty()) first = menu->actions().front()->text();
      menu->close();
    }
  });
  const QPoint where(5, 5);
  QContextMenuEvent event(QContextMenuEvent::Mouse, where, control.mapToGlobal(where));
  QApplication::sendEvent(&control, &event);
  QApplication::processEvents();
  return first.section(QLatin1Char('\t'), 0, 0);  // without the shortcut shown after a tab
}

bool EveryLetterIsIn(const QString& text, QChar::Script script) {
  for (QChar c : text) {
    if (c.isLetter() && c.script() != script) return false;
  }
  return true;
}

TEST(QtTexts, ContextMenusSpeakTheUsersLanguage) {
  // The environment this process runs in names the language; if Qt did not read it, every check below
  // would hold for English by chance.
  const QString named = qEnvironmentVariable("LANG").section(QLatin1Char('.'), 0, 0);
  ASSERT_EQ(QLocale().name(), named) << "Qt did not take the language from LANG";

  struct Language {
    QLocale::Language language;
    QChar::Script script;
    bool translated;  // English is Qt's own language: its texts stay as they are
  };
  const Language kLanguages[] = {
      {QLocale::Russian, QChar::Script_Cyrillic, true},
      {QLocale::German, QChar::Script_Latin, true},
      {QLocale::English, QChar::Script_Latin, false},
  };
  const Language* expected = nullptr;
  for (const Language& l : kLanguages) {
    if (l.language == QLocale().language()) expected = &l;
  }
  ASSERT_NE(expected, nullptr) << "no expectation for " << named.toStdString();

  struct Control {
    const char* name;
    std::function<QWidget*()> make;
    const char* english;  // the first entry as Qt writes it
  };
  const Control kControls[] = {
      {"bar", [] { return new window::TScrollBar; }, "Scroll here"},
      {"edit box", [] { return new window::TEdit; }, "&Undo"},
  };
  for (const Control& c : kControls) {
    std::unique_ptr<QWidget> control(c.make());
    control->resize(121, 17);
    control->show();
    const QString first = FirstEntryOfContextMenu(*control);
    ASSERT_FALSE(first.isEmpty()) << c.name << ": no context menu";
    EXPECT_EQ(first != QLatin1String(c.english), expected->translated) << c.name << ": " << first.toStdString();
    EXPECT_TRUE(EveryLetterIsIn(first, expected->script)) << c.name << ": " << first.toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The programs' own application object, which loads the translations as every program starts.
  window::Application application("translation_tests");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
