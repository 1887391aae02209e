// How long a screen reader takes to speak the picture's description, and
// the window's, how to use the program, in each language, beside the
// English: at most twice as long, so that a translation does not hold the
// listener up. Spoken by espeak-ng, the
// synthesizer Orca speaks through here, into a file: its length in samples
// is the same at every run, whatever the machine's load.

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/accessibility/picture_description.h"
#include "app/accessibility/usage_description.h"
#include "engine/command.h"
#include "tests/support/listed_languages.h"
#include "translations/translators.h"

namespace zav::translations {
namespace {

constexpr double MostTimesTheEnglish = 2.0;

// The output of a program given `input` on stdin; a failure fails the test.
QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  process.start(program, arguments);
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0)
      << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

// espeak-ng's Japanese voice reads kana, not kanji: kakasi writes the kanji
// in hiragana first, as they are read.
QString Readable(const QString& text, const QString& voice) {
  if (voice != "ja") {
    return text;
  }
  return QString::fromUtf8(
      Run("kakasi", {"-i", "utf8", "-o", "utf8", "-JH"}, text.toUtf8()).trimmed());
}

// Seconds of speech: the data of espeak-ng's WAV file (RIFF, 16-bit mono),
// whose header gives the sample rate at byte 24 and is 44 bytes long.
double SpokenSeconds(const QString& text, const QString& voice) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("speech.wav");
  Run("espeak-ng", {"-v", voice, "-w", file, Readable(text, voice)});
  QFile wav(file);
  EXPECT_TRUE(wav.open(QIODevice::ReadOnly));
  const QByteArray bytes = wav.readAll();
  constexpr int HeaderBytes = 44;
  constexpr int BytesPerSample = 2;
  if (bytes.size() <= HeaderBytes) {
    ADD_FAILURE() << "no speech for " << text.toStdString();
    return 0;
  }
  const auto rate = qFromLittleEndian<quint32>(bytes.constData() + 24);
  return static_cast<double>(bytes.size() - HeaderBytes) / (rate * BytesPerSample);
}

// espeak-ng's voice for a language: its own name, in espeak-ng's spelling
// ("pt-br"), but Mandarin's.
QString Voice(const std::string& language) {
  if (language == "zh_CN") {
    return QStringLiteral("cmn");
  }
  return QString::fromStdString(language).toLower().replace('_', '-');
}

// At 120 degrees, a number of several words, in each motion.
const engine::MotionState Motions[] = {
    {.FramePos = 6, .Command = engine::CmdRun},
    {.FramePos = 6, .Command = engine::CmdRun, .ReverseRun = 1},
    {.FramePos = 6, .Command = engine::CmdHold},
    {.FramePos = 6, .Command = engine::CmdHold, .HandMode = 1},
};

// Each text a screen reader speaks, in the language in effect.
std::vector<std::function<QString()>> Descriptions() {
  std::vector<std::function<QString()>> texts;
  for (const engine::MotionState& state : Motions) {
    texts.emplace_back([state] { return app::PictureDescription(state); });
  }
  texts.emplace_back(app::UsageDescription);
  return texts;
}

class SpeechLength : public testing::TestWithParam<std::string> {};

TEST_P(SpeechLength, OfEachDescriptionIsAtMostTwiceTheEnglish) {
  for (const auto& describe : Descriptions()) {
    const QString english = describe();
    Translators translators{QLocale(QString::fromStdString(GetParam()))};
    translators.Install();
    const QString translated = describe();
    ASSERT_NE(translated, english) << "no translation";
    const double ratio =
        SpokenSeconds(translated, Voice(GetParam())) / SpokenSeconds(english, "en");
    std::cout << GetParam() << ": " << ratio << " x \"" << english.toStdString() << "\" for \""
              << translated.toStdString() << "\"\n";
    EXPECT_LE(ratio, MostTimesTheEnglish) << translated.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeechLength, testing::ValuesIn(ListedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zav::translations
