// A multi-line box lays its lines out as Qt's own plain-text box does: the
// same lines at the same places, the same pixels and the same scrolling, for
// ordinary words at several widths and in fonts of either leading, with and
// without line breaks, shown or filled before it was first shown, and after
// a resize. A Qt whose margins, leading or widths differ fails here, not on
// a user's screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>
#include <ostream>
#include <vector>

#include "common/widgets/CasellaMultiriga.h"
#include "app/StatoPrincipale.h"
#include "app/widgets/FinestraPrincipale.h"
#include "common/widgets/ColoriQt.h"
#include "programma/Schermate.h"
#include "tests/gui/AiutiGui.h"

using namespace vk;

namespace {

const QString Parole = QStringLiteral(
    "Temperamento inequabile con quattro quinte ristrette di un quarto di comma pitagorico e le altre giuste "
    "tale che le tonalit\u00E0 vicine suonano pi\u00F9 pure e quelle lontane pi\u00F9 aspre come si sente. ");

struct Testo {
    const char* nome;
    QString testo;
};

std::vector<Testo> Testi() {
    return {
        {"ordinary words", Parole + Parole + Parole},
        {"words with line breaks and an empty paragraph",
         QStringLiteral("Prima riga\n") + Parole + QStringLiteral("\n\n") + Parole + Parole + QStringLiteral("\nfine")},
    };
}

// The fonts to lay out in: the program's, and one whose leading is below
// zero where this machine has one.
std::vector<QFont> Caratteri() {
    std::vector<QFont> v{CarattereProgramma()};
    for (const QString& f : QFontDatabase::families()) {
        const QFont c(f, 11);
        if (QFontMetricsF(c).leading() < 0) {
            v.push_back(c);
            break;
        }
    }
    return v;
}

struct Riga {
    int blocco, inizio, lunghezza;
    QPointF posto;
    qreal larghezza, altezza, naturale;
    bool operator==(const Riga&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Riga& r) {
    return o << "block " << r.blocco << " [" << r.inizio << "+" << r.lunghezza << "] at (" << r.posto.x() << ", "
             << r.posto.y() << ") width " << r.larghezza << " height " << r.altezza << " text " << r.naturale;
}

// Every line of the box, each block laid out by the box's own layout where
// it was not yet.
std::vector<Riga> Righe(QPlainTextEdit* e) {
    std::vector<Riga> v;
    for (QTextBlock b = e->document()->firstBlock(); b.isValid(); b = b.next()) {
        e->document()->documentLayout()->blockBoundingRect(b);
        const QTextLayout* l = b.layout();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine r = l->lineAt(i);
            v.push_back({b.blockNumber(), r.textStart(), r.textLength(), r.position(), r.width(), r.height(),
                         r.naturalTextWidth()});
        }
    }
    return v;
}

// The program's box and Qt's own, alike in all but the layout, side by side
// in one window; neither takes the focus, so that no cursor shows.
struct Coppia {
    Coppia(const QFont& f, QSize dim) {
        nostra = new CasellaMultiriga(&finestra);
        qt = new QPlainTextEdit(&finestra);
        for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(nostra), qt}) {
            e->setFont(f);
            e->setFocusPolicy(Qt::NoFocus);
            e->resize(dim);
        }
        qt->move(dim.width() + 10, 0);
        finestra.resize(2 * dim.width() + 10, dim.height());
    }
    void riempi(const QString& t) {
        nostra->setPlainText(t);
        qt->setPlainText(t);
    }
    void ridimensiona(QSize dim) {
        nostra->resize(dim);
        qt->resize(dim);
        qt->move(dim.width() + 10, 0);
    }
    // The box against Qt's: lines, scrolling, pixels.
    void confronta() const {
        QCoreApplication::processEvents();
        const std::vector<Riga> righe = Righe(nostra);
        EXPECT_EQ(righe, Righe(qt));
        EXPECT_EQ(nostra->document()->lineCount(), qt->document()->lineCount());
        EXPECT_EQ(nostra->verticalScrollBar()->maximum(), qt->verticalScrollBar()->maximum());
        EXPECT_EQ(nostra->verticalScrollBar()->value(), qt->verticalScrollBar()->value());
        EXPECT_TRUE(nostra->viewport()->grab().toImage() == qt->viewport()->grab().toImage());
    }
    QWidget finestra;
    CasellaMultiriga* nostra;
    QPlainTextEdit* qt;
};

const QSize Dimensioni[] = {{90, 120}, {173, 120}, {260, 90}, {417, 150}};

TEST(Impaginazione, LeRigheSonoQuelleDiQt) {
    for (const QFont& f : Caratteri()) {
        SCOPED_TRACE(f.family().toStdString());
        for (const QSize d : Dimensioni) {
            SCOPED_TRACE(d.width());
            Coppia c(f, d);
            c.finestra.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.finestra));
            for (const Testo& t : Testi()) {
                SCOPED_TRACE(t.nome);
                c.riempi(t.testo);
                c.confronta();
            }
            // Typed into, at the end and in the middle, a line break among them.
            c.nostra->moveCursor(QTextCursor::End);
            c.qt->moveCursor(QTextCursor::End);
            for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(c.nostra), c.qt}) {
                QTest::keyClicks(e, QStringLiteral(" altre parole ancora"));
                QTest::keyClick(e, Qt::Key_Return);
                QTest::keyClicks(e, QStringLiteral("e poi"));
            }
            c.confronta();
        }
    }
}

// Filled before it was first shown, as the closing screen's box is, then
// shown; and made wider or narrower on screen.
TEST(Impaginazione, RiempitaPrimaDiMostrarlaERidimensionata) {
    const QString t = Testi()[1].testo;
    for (const QSize d : Dimensioni) {
        SCOPED_TRACE(d.width());
        Coppia c(CarattereProgramma(), d);
        c.riempi(t);
        {
            SCOPED_TRACE("not yet shown");
            EXPECT_EQ(Righe(c.nostra), Righe(c.qt));
        }
        c.finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.finestra));
        {
            SCOPED_TRACE("shown");
            c.confronta();
        }
        c.ridimensiona(QSize(d.width() + 57, d.height()));
        {
            SCOPED_TRACE("wider");
            c.confronta();
        }
        c.ridimensiona(QSize(d.width() - 31, d.height()));
        {
            SCOPED_TRACE("narrower");
            c.confronta();
        }
    }
}

// The closing screen's box, filled before the screen shows, shows its text
// from the first line at every screen size, as Qt's own box would.
TEST(Impaginazione, IlTestoDelCongedoSiVedeDallaPrimaRiga) {
    for (const DimensioniSchermo d : {DimensioniSchermo{12000, 9000}, DimensioniSchermo{19200, 15360},
                                      DimensioniSchermo{28800, 16200}, DimensioniSchermo{57600, 32400}}) {
        SCOPED_TRACE(d.larghezza);
        test::SchermoFinto schermo(d);
        StatoPrincipale stato;
        auto f = CaricaFinestraPrincipale(stato, {}, InstallaSchermate);
        test::MostraAttiva(f.get());
        QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("cmdEXit")), Qt::LeftButton);
        auto* e = f->findChild<QPlainTextEdit*>(QStringLiteral("TxtCurriculum"));
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(e->verticalScrollBar()->value(), 0);
        // The first line's top inside the box, not above it.
        EXPECT_GE(e->cursorRect(QTextCursor(e->document())).top(), 0);
    }
}

}  // namespace
