#include "screenreader/DispatchSRD.h"

#include <QtTest>

class TestDispatchSRD : public QObject {
    Q_OBJECT
private slots:
    void ohneLoadIstAllesFalsch()
    {
        TDispatchSRD d;
        QVERIFY(!d.IsLoaded());
        QVERIFY(d.DetectScreenReader().isEmpty());
        QVERIFY(!d.Output(QStringLiteral("Korrektur")));
        QVERIFY(!d.Speak(QStringLiteral("Korrektur"), true));
        QVERIFY(!d.Braille(QStringLiteral("Korrektur")));
        QVERIFY(!d.IsSpeaking());
        QVERIFY(!d.Silence());
        QVERIFY(!d.Stop());
        QVERIFY(!d.HasSpeech());
        QVERIFY(!d.HasBraille());
        QVERIFY(!d.CurrentSRD());
    }

    void globalerDispatcherIstEiner() { QCOMPARE(&ScreenReader(), &ScreenReader()); }
};

QTEST_APPLESS_MAIN(TestDispatchSRD)
#include "test_dispatchsrd.moc"
