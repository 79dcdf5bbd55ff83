// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's table of task kinds against the engine's: every kind
// the engine makes has its row here, under a topic of the topics choice,
// and every row says something of a task of its kind.

#include "app/pages/markup.h"
#include "app/practice/practice.h"
#include "layersupport.h"

#include <QSet>

class KindsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    void everyKindHasItsRow() {
        QSet<QString> groups;
        for (const app::practice::TaskGroup& group : app::practice::TaskGroups()) {
            QVERIFY2(!groups.contains(QString::fromLatin1(group.id)), group.id.data());
            groups.insert(QString::fromLatin1(group.id));
        }
        for (const engine::practice::TaskKind& kind : engine::practice::Kinds()) {
            const app::practice::KindText* row = app::practice::FindKindText(kind.id);
            QVERIFY2(row, kind.id.data());
            QVERIFY2(groups.contains(QString::fromLatin1(kind.group)), kind.id.data());
            QVERIFY(!app::practice::KindName(kind.id).isEmpty());
            const engine::practice::Task task = engine::practice::MakeTask(5, 2, kind.id, engine::practice::Windows1251());
            for (const QString& text : {app::practice::TaskMarkup(task), app::practice::AnswerMarkup(task),
                                        app::practice::SolutionText(task)})
                QVERIFY2(!text.trimmed().isEmpty(), kind.id.data());
        }
        for (const app::practice::KindText& row : app::practice::KindTexts())
            QVERIFY2(engine::practice::FindKind(row.id), row.id.data());
    }
};

QTEST_MAIN(KindsTest)
#include "kinds_test.moc"
