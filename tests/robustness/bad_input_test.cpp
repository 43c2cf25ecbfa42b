// Hostile input on the real forms, offscreen: a megabyte and worse in the slope box, keys mashed on every
// control, the window squeezed to a pixel and blown up past any screen, a locale that does not exist,
// and a screen scale of 3. Nothing of it may crash, hang, or change the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lessons.h"
#include "window/application.h"

namespace {

using namespace robustness;

constexpr char kChildFlag[] = "--render-scenarios-into";

// tangentlab with the slope -0.5 in the box: a = 1, b = -1, c = 2 and x0 = 0.25 give 2*1*0.25 - 1.
constexpr form::BarMove kTangentlabSlopeMinusHalf[] = {{1, 5}, {2, -1}, {3, 2}, {4, 5}};

void Reach(Lesson& lesson, std::span<const form::BarMove> moves) {
  for (const auto& [bar, position] : moves) Bar(lesson, bar).SetPosition(position);
  QApplication::processEvents();
}

Lesson Shown(Lesson lesson) {
  lesson.form->ShowOverWorkArea();
  if (!QTest::qWaitForWindowExposed(lesson.form.get())) throw std::runtime_error(std::string(lesson.name) + " never showed");
  return lesson;
}

// A lesson shown in its typical state, which leaves something in most series.
Lesson OpenShown(const lesson_forms::LessonForm& registered) {
  Lesson lesson = Shown(Open(registered));
  lesson_forms::Reach(*lesson.form, *lesson.typical);
  QApplication::processEvents();
  return lesson;
}

// One case per declared lesson, named after it.
class EveryLesson : public ::testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson, ::testing::ValuesIn(lesson_forms::Names()),
                         [](const auto& info) { return info.param; });

Lesson OpenTangentlabSlopeMinusHalf() {
  Lesson lesson = Shown(Open("tangentlab"));
  Reach(lesson, kTangentlabSlopeMinusHalf);
  return lesson;
}

// How many pixels differ, or -1 when the sizes do.
long DifferingPixels(const QImage& before, const QImage& after) {
  if (before.size() != after.size()) return -1;
  const QImage l = before.convertToFormat(QImage::Format_RGB32);
  const QImage r = after.convertToFormat(QImage::Format_RGB32);
  long differing = 0;
  for (int y = 0; y < l.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(l.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(r.constScanLine(y));
    for (int x = 0; x < l.width(); ++x) differing += a[x] != b[x];
  }
  return differing;
}

// What must come through any of the inputs below unchanged.
struct Snapshot {
  std::vector<std::vector<graph::PlotPoint>> series;
  QImage picture;  // the chart as Render gives it
  QImage screen;   // the chart with the controls on it, as the window paints it

  static Snapshot Of(const Lesson& lesson) {
    return {AllSeries(lesson), lesson.form->Chart1().Render(), lesson.form->Chart1().grab().toImage()};
  }
};

void ExpectUnchanged(const Lesson& lesson, const Snapshot& before, const char* what, bool screenToo) {
  const Snapshot after = Snapshot::Of(lesson);
  EXPECT_TRUE(SameSeries(before.series, after.series)) << lesson.name << ", " << what << ": the series changed";
  EXPECT_EQ(DifferingPixels(before.picture, after.picture), 0) << lesson.name << ", " << what << ": Render changed";
  if (screenToo) {
    EXPECT_EQ(DifferingPixels(before.screen, after.screen), 0) << lesson.name << ", " << what << ": the window's picture changed";
  }
  EXPECT_EQ(BrokenInvariant(lesson), "") << lesson.name << ", " << what;
}

QString Megabyte() {
  QString text;
  text.reserve(1 << 20);
  while (text.size() < (1 << 20)) text += QStringLiteral("-0,5e+308 tg(a)=1.0 ");
  text.truncate(1 << 20);
  return text;
}

QByteArray NotUtf8(int size) {
  // Stray continuation bytes, truncated and overlong sequences, encoded surrogates, bytes never valid.
  static const char kBad[] = "\xff\xfe\x80\xbf\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x28\x8c\xbc\xf8\xa1\xa1\xa1\xa1"
                             "\xc0\xaf\xe0\x80\xaf\xed\xa0\x80\xed\xbf\xbf\xf4\x90\x80\x80";
  QByteArray bytes;
  while (bytes.size() < size) bytes.append(kBad, sizeof kBad - 1);
  bytes.truncate(size);
  return bytes;
}

QString ControlCharacters() {
  QString text;
  for (char16_t c = 0; c < 0x20; ++c) text += QChar(c);
  text += QChar(0x7f);
  for (char16_t c : {u'\u0085', u'\u200e', u'\u200f', u'\u2028', u'\u2029', u'\u202e', u'\ufeff', u'\ufffe'}) text += QChar(c);
  return text;
}

// Each character as a key press carrying it as text, the way a keyboard delivers control characters;
// QTest::keyClicks knows no key for most of them.
void TypeEach(QWidget& widget, const QString& text) {
  for (QChar c : text) {
    Qt::Key key = Qt::Key_unknown;
    switch (c.unicode()) {
      case '\b': key = Qt::Key_Backspace; break;
      case '\t': key = Qt::Key_Tab; break;
      case '\r':
      case '\n': key = Qt::Key_Return; break;
      case 0x1b: key = Qt::Key_Escape; break;
      case 0x7f: key = Qt::Key_Delete; break;
    }
    QTest::sendKeyEvent(QTest::Click, &widget, key, QString(c), Qt::NoModifier);
  }
}

void PasteMime(window::TEdit& edit, QMimeData* data) {
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it
  QTest::keySequence(&edit, QKeySequence::Paste);
}

// Text typed into the slope box is never read: whatever arrives there changes nothing, and the next
// move of the x0 bar puts the slope back.
TEST(SlopeBox, NothingThatArrivesInItChangesThePictureAndTheX0BarStillWritesIt) {
  struct Case {
    const char* name;
    void (*deliver)(window::TEdit&);
  };
  const Case cases[] = {
      {"a megabyte pasted", [](window::TEdit& edit) {
         QGuiApplication::clipboard()->setText(Megabyte());
         QTest::keySequence(&edit, QKeySequence::Paste);
       }},
      {"a megabyte typed in one key event", [](window::TEdit& edit) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, Megabyte());
         QApplication::sendEvent(&edit, &press);
       }},
      {"a megabyte committed by an input method", [](window::TEdit& edit) {
         QInputMethodEvent commit;
         commit.setCommitString(Megabyte());
         QApplication::sendEvent(&edit, &commit);
       }},
      {"typed text, then the megabyte pasted over and over", [](window::TEdit& edit) {
         QTest::keyClicks(&edit, "12.5");
         QGuiApplication::clipboard()->setText(Megabyte());
         for (int i = 0; i < 8; ++i) QTest::keySequence(&edit, QKeySequence::Paste);
       }},
      {"control characters typed", [](window::TEdit& edit) {
         TypeEach(edit, ControlCharacters());
         QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ControlCharacters());
         QApplication::sendEvent(&edit, &press);
       }},
      {"control characters pasted", [](window::TEdit& edit) {
         QGuiApplication::clipboard()->setText(ControlCharacters());
         QTest::keySequence(&edit, QKeySequence::Paste);
       }},
      {"bytes that are not UTF-8 on the clipboard", [](window::TEdit& edit) {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("text/plain;charset=utf-8"), NotUtf8(64));
         PasteMime(edit, data);
       }},
      {"a megabyte that is not UTF-8, as plain text", [](window::TEdit& edit) {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("text/plain"), NotUtf8(1 << 20));
         PasteMime(edit, data);
       }},
  };
  for (const Case& c : cases) {
    Lesson lesson = OpenTangentlabSlopeMinusHalf();
    auto& edit = lesson.form->Part<window::TEdit>("Edit1");
    ASSERT_EQ(edit.Text(), "-0.5") << c.name;
    const Snapshot before = Snapshot::Of(lesson);
    const graph::PlaneState state = *lesson.plane;
    edit.setFocus();
    c.deliver(edit);
    QApplication::processEvents();
    ExpectUnchanged(lesson, before, c.name, false);
    EXPECT_EQ(std::memcmp(&state, lesson.plane, sizeof state), 0) << c.name << ": the plane state changed";
    Bar(lesson, 4).SetPosition(10);  // x0 = 0.5: 2*1*0.5 - 1 = 0
    EXPECT_EQ(edit.Text(), "0") << c.name;
  }
}

// Every key on every control, with any modifiers: whatever a bar or a button does with it, the bars, the
// state and the series keep agreeing, and the window stays open.
TEST_P(EveryLesson, AnyKeyOnAnyControlKeepsTheFormWhole) {
  // With the text a keyboard gives each (QTest::keyClick knows no text for some of them).
  struct Key {
    Qt::Key key;
    const char* text;
  };
  static const Key kKeys[] = {
      {Qt::Key_Tab, "\t"}, {Qt::Key_Backtab, ""}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},
      {Qt::Key_Escape, "\x1b"}, {Qt::Key_Space, " "}, {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"},
      {Qt::Key_F1, ""}, {Qt::Key_F2, ""}, {Qt::Key_F3, ""}, {Qt::Key_F4, ""}, {Qt::Key_F5, ""}, {Qt::Key_F6, ""},
      {Qt::Key_F7, ""}, {Qt::Key_F8, ""}, {Qt::Key_F9, ""}, {Qt::Key_F10, ""}, {Qt::Key_F11, ""}, {Qt::Key_F12, ""},
      {Qt::Key_Left, ""}, {Qt::Key_Right, ""}, {Qt::Key_Up, ""}, {Qt::Key_Down, ""}, {Qt::Key_Home, ""},
      {Qt::Key_End, ""}, {Qt::Key_PageUp, ""}, {Qt::Key_PageDown, ""}, {Qt::Key_Insert, ""}, {Qt::Key_Menu, ""},
      {Qt::Key_Print, ""}, {Qt::Key_Pause, ""}, {Qt::Key_unknown, ""},
      {Qt::Key_A, "a"}, {Qt::Key_C, "c"}, {Qt::Key_V, "v"}, {Qt::Key_X, "x"}, {Qt::Key_Z, "z"}, {Qt::Key_Y, "y"},
      {Qt::Key_Q, "q"}, {Qt::Key_W, "w"}, {Qt::Key_0, "0"}, {Qt::Key_5, "5"}, {Qt::Key_Minus, "-"},
      {Qt::Key_Period, "."}, {Qt::Key_Comma, ","}, {Qt::Key_Plus, "+"},
  };
  static const Qt::KeyboardModifier kModifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                    Qt::MetaModifier};
  constexpr int kKeysPerControl = 400;
  Lesson lesson = OpenShown(lesson_forms::Named(GetParam()));
  lesson.form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(lesson.form.get())) << lesson.name;
  std::vector<QWidget*> controls;
  for (int n : lesson.bars) controls.push_back(&Bar(lesson, n));
  for (int n : lesson.buttons) controls.push_back(&lesson.form->Part<QWidget>("Button" + std::to_string(n)));
  if (lesson.hasEdit) controls.push_back(&lesson.form->Part<QWidget>("Edit1"));
  std::mt19937_64 draw(7);
  for (QWidget* control : controls) {
    control->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < kKeysPerControl; ++i) {
      const Key& key = kKeys[draw() % std::size(kKeys)];
      Qt::KeyboardModifiers modifiers;
      for (Qt::KeyboardModifier modifier : kModifiers) {
        if (draw() % 4 == 0) modifiers |= modifier;
      }
      QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : lesson.form.get();
      const std::string where = target->objectName().toStdString();
      QTest::sendKeyEvent(QTest::Click, target, key.key, QString::fromLatin1(key.text), modifiers);
      ASSERT_EQ(BrokenInvariant(lesson), "") << lesson.name << ": key " << QKeySequence(key.key | modifiers).toString().toStdString()
                                             << " on " << where;
    }
    QApplication::processEvents();
  }
  EXPECT_TRUE(lesson.form->isVisible()) << lesson.name << ": the keys closed the window";
}

// The chart keeps its size however small or large the window: after the window comes back, the chart
// and the controls on it look exactly as before.
TEST_P(EveryLesson, ExtremeWindowSizesLeaveThePictureAsItWas) {
  const QSize sizes[] = {{1, 1}, {8000, 8000}, {1, 8000}, {8000, 1}};
  Lesson lesson = OpenShown(lesson_forms::Named(GetParam()));
  const QSize normal = lesson.form->size();
  const Snapshot before = Snapshot::Of(lesson);
  for (QSize size : sizes) {
    const std::string what = std::to_string(size.width()) + " x " + std::to_string(size.height()) + " and back";
    lesson.form->resize(size);
    QApplication::processEvents();
    const QSize chart = lesson.form->Chart1().size();
    EXPECT_TRUE(chart == QSize(1025, 713)) << lesson.name << ", " << what << ": the chart became " << chart.width() << " x "
                                           << chart.height();
    lesson.form->resize(normal);
    QApplication::processEvents();
    ExpectUnchanged(lesson, before, what.c_str(), true);
  }
}

// A locale that does not exist leaves the C locale's point as the decimal symbol, and the picture alone.
TEST(Locale, ANameThatIsNoLocaleStillGivesAReadableSlope) {
  const char* names[] = {"xx_YY", "xx_YY.UTF-8@nothing", ""};
  for (const char* name : names) {
    Lesson reference = OpenTangentlabSlopeMinusHalf();
    Lesson lesson = Open("tangentlab");
    lesson.form->setLocale(QLocale(QString::fromLatin1(name)));
    lesson.form->ShowOverWorkArea();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lesson.form.get())) << name;
    Reach(lesson, kTangentlabSlopeMinusHalf);
    EXPECT_EQ(lesson.form->Part<window::TEdit>("Edit1").Text(), "-0.5") << '"' << name << '"';
    ExpectUnchanged(lesson, Snapshot::Of(reference), name, false);
  }
}

// What a process started under another environment renders: each program's scenario, its chart as
// Render gives it, the slope text, and the window's device pixel ratio.
struct Rendered {
  QImage picture;
  QString edit;
  qreal pixelRatio = 0;
};

QString RenderedFile(const QString& dir, std::string_view program, const char* what) {
  return dir + '/' + QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())) + '.' + what;
}

int RenderScenariosInto(const QString& dir) {
  for (const auto& registered : lesson_forms::All()) {
    Lesson lesson = OpenShown(registered);
    const std::string_view program = lesson.name;
    if (!lesson.form->Chart1().Render().save(RenderedFile(dir, program, "png"))) return 3;
    QFile text(RenderedFile(dir, program, "txt"));
    if (!text.open(QIODevice::WriteOnly)) return 3;
    const QString edit = lesson.hasEdit ? lesson.form->Part<window::TEdit>("Edit1").text() : QString();
    text.write((QString::number(lesson.form->windowHandle()->devicePixelRatio()) + '\n' + edit).toUtf8());
  }
  return 0;
}

Rendered ReadRendered(const QString& dir, std::string_view program) {
  Rendered rendered;
  rendered.picture.load(RenderedFile(dir, program, "png"));
  QFile text(RenderedFile(dir, program, "txt"));
  if (text.open(QIODevice::ReadOnly)) {
    const QStringList lines = QString::fromUtf8(text.readAll()).split('\n');
    rendered.pixelRatio = lines.value(0).toDouble();
    rendered.edit = lines.value(1);
  }
  return rendered;
}

TEST(Environment, AnotherScreenScaleOrANonexistentLocaleRendersTheSamePicture) {
  struct Case {
    const char* name;
    const char* variable;
    const char* value;
    qreal pixelRatio;
  };
  const Case cases[] = {
      {"screen scale 3", "QT_SCALE_FACTOR", "3", 3},
      {"LC_ALL names no locale", "LC_ALL", "xx_YY.UTF-8", 1},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag), dir.path()});
    ASSERT_TRUE(child.waitForFinished(120'000)) << c.name << ": the process did not end";
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << c.name << "\n" << child.readAllStandardError().toStdString();
    ASSERT_EQ(child.exitCode(), 0) << c.name << "\n" << child.readAllStandardError().toStdString();
    for (const auto& registered : lesson_forms::All()) {
      const Lesson here = OpenShown(registered);
      const std::string_view program = here.name;
      const Rendered there = ReadRendered(dir.path(), program);
      EXPECT_EQ(there.pixelRatio, c.pixelRatio) << c.name << ", " << program << ": the environment did not take effect";
      const QImage picture = here.form->Chart1().Render();
      EXPECT_EQ(DifferingPixels(picture, there.picture), 0)
          << c.name << ", " << program;
      if (here.hasEdit) {
        EXPECT_EQ(there.edit.toStdString(), here.form->Part<window::TEdit>("Edit1").Text()) << c.name;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool child = argc == 3 && std::string(argv[1]) == kChildFlag;
  QApplication app(argc, argv);
  window::RegisterFontStandIns();
  if (child) {
    // Started under another environment by the test below; it keeps the locale that environment gives.
    static bool handlerFailed = false;
    window::SetExceptionPresenter([](const QString& what) {
      std::fprintf(stderr, "a handler failed: %s\n", qPrintable(what));
      handlerFailed = true;
    });
    try {
      const int status = RenderScenariosInto(QString::fromLocal8Bit(argv[2]));
      return handlerFailed ? 4 : status;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 3;
    }
  }
  // A handler that throws would otherwise only be shown in a message box that nobody sees.
  window::SetExceptionPresenter([](const QString& what) { ADD_FAILURE() << "a handler failed: " << what.toStdString(); });
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
