// The line-break forms: editor positions (CR), editor input (LF), marks (CR LF pairs only) and
// text files (every line ending in CR LF).
#include "platform/Zeilenumbrueche.h"

#include <QtTest>

class TestZeilenumbrueche : public QObject {
    Q_OBJECT
private slots:
    // One input per row, and the expected output of each of the four conversions.
    void formen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cr");
        QTest::addColumn<QString>("lf");
        QTest::addColumn<QString>("paareZuCr");
        QTest::addColumn<QString>("crLfZeilen");
        // Empty input stays empty in every form; ZeilenMitCrLf adds no line ending to an empty
        // text.
        QTest::newRow("leer") << ""
                              << ""
                              << ""
                              << ""
                              << "";
        // ZeilenMitCrLf ends even a text without a break with CR LF, so every line in a text file
        // is ended.
        QTest::newRow("ohne umbruch") << "ab"
                                      << "ab"
                                      << "ab"
                                      << "ab"
                                      << "ab\r\n";
        // A CR LF pair counts as one break in every form.
        QTest::newRow("cr lf") << "a\r\nb"
                               << "a\rb"
                               << "a\nb"
                               << "a\rb"
                               << "a\r\nb\r\n";
        QTest::newRow("einzelnes cr") << "a\rb"
                                      << "a\rb"
                                      << "a\nb"
                                      << "a\rb"
                                      << "a\r\nb\r\n";
        // A lone LF stays as it is in CrLfZuCr, since that function changes only pairs.
        QTest::newRow("einzelnes lf") << "a\nb"
                                      << "a\rb"
                                      << "a\nb"
                                      << "a\nb"
                                      << "a\r\nb\r\n";
        // LF then CR is not a pair: the order matters, so it counts as two breaks, and
        // ZeilenMitCrLf writes two CR LF.
        QTest::newRow("lf cr ist zwei") << "a\n\rb"
                                        << "a\r\rb"
                                        << "a\n\nb"
                                        << "a\n\rb"
                                        << "a\r\n\r\nb\r\n";
        // A break already at the end closes the last line, so ZeilenMitCrLf adds no further one.
        QTest::newRow("umbruch am ende") << "a\r\n"
                                         << "a\r"
                                         << "a\n"
                                         << "a\r"
                                         << "a\r\n";
        // CR, CR LF and LF make three breaks. CrLfZuCr turns only the pair into a CR, which gives
        // "\r\r\n", and the text-file form gives three empty lines.
        QTest::newRow("leere zeilen") << "\r\r\n\n"
                                      << "\r\r\r"
                                      << "\n\n\n"
                                      << "\r\r\n"
                                      << "\r\n\r\n\r\n";
    }

    void formen()
    {
        QFETCH(QString, text);
        QFETCH(QString, cr);
        QFETCH(QString, lf);
        QFETCH(QString, paareZuCr);
        QFETCH(QString, crLfZeilen);
        QCOMPARE(NurCr(text), cr);
        QCOMPARE(NurLf(text), lf);
        QCOMPARE(CrLfZuCr(text), paareZuCr);
        QCOMPARE(ZeilenMitCrLf(text), crLfZeilen);
    }
};

QTEST_APPLESS_MAIN(TestZeilenumbrueche)
#include "test_zeilenumbrueche.moc"
