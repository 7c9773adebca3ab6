// A learner's progress survives the tutor being killed at any moment: 50 times the real tutor
// types and saves by itself and is killed with SIGKILL at a random moment; every time the
// learner's file opens, whole, with at least every keystroke of the last save that finished,
// and the next start resumes exactly what the file holds.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <numeric>
#include <random>

#include "core/app/learners.h"
#include "core/base/textfile.h"
#include "core/course/progress_file.h"
#include "tests/typing/tutor_fixture.h"

namespace zav::testing {
namespace {

// The last number printed after `word` in `output`; -1 when there is none.
long long Last(const QString& output, const QString& word) {
    const QRegularExpression line("^" + word + " (\\d+)$", QRegularExpression::MultilineOption);
    long long value = -1;
    for (auto it = line.globalMatch(output); it.hasNext();)
        value = it.next().captured(1).toLongLong();
    return value;
}

TEST(LearnerKill, TheLearnersFileAlwaysOpensWithEveryTurnOfTheLastSave) {
    constexpr int kKills = 50;
    TutorFixture folder("\tUno\nabcd efgh\nijkl mnop\nqrst uvwx\n", "audio:off\n");
    const QString data = folder.Path("data");
    WriteFile(data + "/zavtype/ultimo-alumno", "Ana\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", data);
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    const std::filesystem::path file = LearnerProgressFile("Ana");

    std::mt19937 random(std::random_device{}());
    long long onDisk = 0;
    int killedWhileSaving = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        QProcess tutor;
        tutor.setProcessEnvironment(environment);
        tutor.start(QStringLiteral(ZAV_KILL_DRIVER), {folder.dir.path()});
        ASSERT_TRUE(tutor.waitForStarted());
        QString output;
        while (!output.contains("started") && tutor.waitForReadyRead(10000))
            output += QString::fromLocal8Bit(tutor.readAllStandardOutput());
        ASSERT_TRUE(output.contains("started")) << output.toStdString();
        QThread::msleep(std::uniform_int_distribution<int>(0, 150)(random));
        tutor.kill();
        tutor.waitForFinished();
        output += QString::fromLocal8Bit(tutor.readAllStandardOutput());

        EXPECT_FALSE(output.contains("message")) << output.toStdString();
        EXPECT_EQ(Last(output, "started"), onDisk) << "resumed what the file held";
        const auto bytes = ReadBinaryFile(file);
        ASSERT_TRUE(bytes);
        CZAVTypeDoc doc;
        const ProgressResult read = DecodeProgress(*bytes, doc);
        ASSERT_TRUE(read.Ok()) << read.Message();
        EXPECT_EQ(EncodeProgress(doc, read.coursePath), *bytes) << "whole, as written";
        const auto& correct = doc.stats.letterCorrect;
        const long long now = std::accumulate(std::begin(correct), std::end(correct), 0LL);
        EXPECT_GE(now, Last(output, "saved"));
        EXPECT_GE(now, onDisk);
        if (Last(output, "saved") > onDisk) ++killedWhileSaving;
        onDisk = now;
    }
    // Most kills fall while it types and saves, not while it starts.
    EXPECT_GT(killedWhileSaving, kKills / 2);
    std::printf("%d kills, %d while typing and saving, %lld keystrokes kept\n", kKills,
                killedWhileSaving, onDisk);
}

}  // namespace
}  // namespace zav::testing
