/*
 * Builds the main window: a page at the designed size, the program picture, the temperament's
 * name, description, comma and fraction boxes, and then each section's controls. Every control
 * goes through registra, registraTardivo or registraDisegnato. These refuse a second name and
 * index, record the twips in stato_.geometria and keep the widget in widget_, so posizionaTutto
 * can place everything again after the load has re-laid the geometry. aggiorna copies the model
 * into the controls with inAggiornamento_ set, so the boxes' change handlers do not write it back.
 * CaricaFinestraPrincipale fixes the order: build, install the higher screens, load, place, fill,
 * then the start notices.
 */
#include "app/widgets/FinestraPrincipale.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include "app/Adattamento.h"
#include "app/Avvio.h"
#include "app/CartellaPrecedente.h"
#include "app/SolaLettura.h"
#include "app/widgets/Disegni.h"
#include "app/widgets/SezioneFile.h"
#include "app/widgets/SezioneGrafici.h"
#include "app/widgets/SchermataFinale.h"
#include "app/widgets/SezioneNote.h"
#include "app/widgets/SezioneVelocita.h"
#include "app/widgets/SezioneViste.h"
#include "common/widgets/CasellaMultiriga.h"
#include "common/widgets/CasellaRiga.h"
#include "common/widgets/ColoriQt.h"
#include "common/widgets/Immagine.h"
#include "common/widgets/Posiziona.h"
#include "common/widgets/PulsanteVB.h"

namespace vk {

namespace {

// What a box holds, with its line breaks as LF. toPlainText() would also
// turn no-break spaces into blanks, which a file's text must keep.
QString TestoDellaCasella(const QPlainTextEdit* e) {
    // The raw text keeps the paragraph and line separators the document uses for breaks; both
    // become LF, so "a" U+2029 "b" gives "a\nb".
    QString s = e->document()->toRawText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return s;
}

// The program's picture, made for twice the designed 121 x 113 pixels so it
// stays sharp when stretched.
constexpr QSize DimensioneImgProgramma(242, 226);
// The drawing is made at the doubled size; Immagine receives this size with the callback.
void DisegnaImgProgramma(QPainter& p) { DisegnaProgramma(p, DimensioneImgProgramma); }

}  // namespace

// Only CRLF pairs become LF; a lone CR is left as it is. For example, "A\r\nB" gives "A\nB".
QString TestoPerCasella(const std::string& modello) {
    QString s = QString::fromStdString(modello);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// CRLF is first folded to LF so that a pair already present does not become CR CR LF: "a\r\nb\nc"
// goes to "a\nb\nc" and then to "a\r\nb\r\nc".
std::string TestoDaCasella(const QString& casella) {
    QString s = casella;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s.toStdString();
}

FinestraPrincipale::FinestraPrincipale(StatoPrincipale& stato, QWidget* parent)
    : QWidget(parent), stato_(stato) {
    setObjectName(QStringLiteral("vivUDO15"));
    setWindowTitle(QStringLiteral("VelmoraKOV"));
    setFont(CarattereProgramma());
    setAutoFillBackground(true);
    pagina_ = new QWidget(this);
    pagina_->setObjectName(QStringLiteral("PaginaPrincipale"));
    pagina_->setAutoFillBackground(true);
    // The page is placed at 0, 0 over the full designed size, and Posiziona gives it its pixel
    // size, which the next line copies to the window; the resize must come after this
    // registration.
    registra(pagina_, "vivUDO15", -1, TipoControllo::Finestra, 0, 0, LarghezzaProgetto, AltezzaProgetto);
    resize(pagina_->size());
    auto* img = new Immagine(pagina_, DimensioneImgProgramma, DisegnaImgProgramma);
    registra(img, "ImgProgramma", -1, TipoControllo::Immagine, 360, 360, 1815, 1695);
    creaCelleTemperamento();
    // Qt paints a later child above its earlier siblings, so this order of installation is the
    // order in which the sections stack.
    InstallaSezioneGrafici(*this);
    InstallaSezioneFile(*this);
    // In front of the charts: note rows, value band, information texts.
    InstallaSezioneNote(*this);
    InstallaSezioneVelocita(*this);
    InstallaSezioneViste(*this);
    // The final screen's Ok runs the exit on this window.
    InstallaSchermataFinale(*this, [this] { EsciDalSoftware(*this); });
}

// Both stores are checked, because a drawn entry from registraDisegnato exists only in the
// geometry registry and has no widget. qFatal aborts the program.
void FinestraPrincipale::riserva(const std::string& nome, int indice) const {
    // A second control under one name and index would silently take the
    // first one's place in the registry and the map: a fault of the code,
    // met while a window is built, often inside the event loop.
    if (widget_.count({nome, indice}) || stato_.geometria.trova(nome, indice))
        qFatal("control registered twice: %s", qPrintable(NomeOggetto(nome, indice)));
}

// The object name is the bare name for a negative index, otherwise "nome_indice", e.g.
// "txtFraz_3". The control is placed at once at the recorded geometry.
void FinestraPrincipale::registra(QWidget* w, const std::string& nome, int indice, TipoControllo tipo,
                                  float sinistra, float alto, float larghezza, float altezza,
                                  float carattere) {
    riserva(nome, indice);
    const VoceGeometria& v =
        stato_.geometria.registra(nome, indice, tipo, sinistra, alto, larghezza, altezza, carattere);
    w->setObjectName(QString::fromStdString(indice < 0 ? nome : nome + "_" + std::to_string(indice)));
    widget_[{nome, indice}] = w;
    Posiziona(w, v);
}

// For controls added after the load: the entry is recorded, then adapted by
// AdattaRegistrazioneTardiva, and only then used by Posiziona, so the widget lands at the adapted
// geometry.
void FinestraPrincipale::registraTardivo(QWidget* w, const std::string& nome, int indice, TipoControllo tipo,
                                         const Posto& p, float carattere) {
    riserva(nome, indice);
    VoceGeometria& v = stato_.geometria.registra(nome, indice, tipo, p.sinistra, p.alto, p.larghezza, p.altezza,
                                                 carattere);
    w->setObjectName(NomeOggetto(nome, indice));
    widget_[{nome, indice}] = w;
    AdattaRegistrazioneTardiva(stato_, nome, indice);
    Posiziona(w, v);
}

// Only a geometry entry is made, with no widget. controllo returns null for it, and posizionaTutto
// passes over it.
void FinestraPrincipale::registraDisegnato(const std::string& nome, int indice, TipoControllo tipo, const Posto& p,
                                           float carattere) {
    riserva(nome, indice);
    stato_.geometria.registra(nome, indice, tipo, p.sinistra, p.alto, p.larghezza, p.altezza, carattere);
    AdattaRegistrazioneTardiva(stato_, nome, indice);
}

QLabel* FinestraPrincipale::etichetta(QWidget* genitore, const std::string& nome, int indice, float sinistra,
                                      float alto, float larghezza, float altezza, float carattere, Allineamento a,
                                      const QString& testo) {
    auto* l = crea<EtichettaAdattata>(genitore, nome, indice, TipoControllo::Etichetta, sinistra, alto, larghezza, altezza,
                           carattere);
    FormaEtichetta(l, a);
    if (!testo.isEmpty()) l->setText(testo);
    return l;
}

// Null both for an unknown name and index and for a drawn-only entry.
QWidget* FinestraPrincipale::controllo(const std::string& nome, int indice) const {
    auto it = widget_.find({nome, indice});
    return it == widget_.end() ? nullptr : it->second;
}

// Walks the geometry registry rather than widget_, so each widget gets its entry's current
// numbers; entries with no widget are skipped.
void FinestraPrincipale::posizionaTutto() {
    for (const auto& v : stato_.geometria) {
        auto it = widget_.find({v.nome, v.indice});
        if (it != widget_.end()) Posiziona(it->second, v);
    }
}

// The flag silences the textChanged handlers while setPlainText runs. The registered refresh
// callbacks then run in the order they were added, and the flag is cleared at the end.
void FinestraPrincipale::aggiorna() {
    inAggiornamento_ = true;
    aggiornaCelleTemperamento();
    for (auto& f : aggiornamenti_) f();
    inAggiornamento_ = false;
}

void FinestraPrincipale::creaCelleTemperamento() {
    // A bold copy of the window's font, for the name box and the twelve fraction boxes.
    QFont grassetto = font();
    grassetto.setBold(true);

    txtNome_ = crea<CasellaMultiriga>(pagina_, "TxtNomeTemperamento", -1, TipoControllo::CasellaTesto, 2400, 360,
                                    3135, 735, 8.25f);
    txtNome_->setFont(grassetto);
    txtDescrizione_ = crea<CasellaMultiriga>(pagina_, "TxtDescrizione", -1, TipoControllo::CasellaTesto, 2400,
                                           1560, 3135, 1155, 8.25f);
    for (QPlainTextEdit* e : {txtNome_, txtDescrizione_}) {
        // Wraps at word boundaries, and inside a word only when the word does not fit on a line.
        e->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        e->setTabChangesFocus(true);
        // Designed as plain multi-line boxes without scroll bars.
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(txtNome_, &QPlainTextEdit::textChanged, this, [this] {
        // The box's text is stored with CRLF breaks. While aggiorna is running, the write-back is
        // skipped.
        if (!inAggiornamento_) stato_.temperamento.Nome = TestoDaCasella(TestoDellaCasella(txtNome_));
    });
    connect(txtDescrizione_, &QPlainTextEdit::textChanged, this, [this] {
        if (!inAggiornamento_)
            stato_.temperamento.Descrizione = TestoDaCasella(TestoDellaCasella(txtDescrizione_));
    });

    cmdComma_ = crea<PulsanteVB>(pagina_, "cmdComma", -1, TipoControllo::Pulsante, 3955, 2760, 915, 540, 8.25f);
    cmdComma_->setToolTip(QStringLiteral("Cambia Comma"));
    cmdComma_->setGrafico(true);

    // Indices run from 1 to 12, so slot 0 of txtFraz_ stays empty. Each box's left edge is that
    // fifth's lblQuinteC column at top 9720.
    for (int k = 1; k <= 12; ++k) {
        // Each under its fifth's cents cell.
        auto* e = crea<CasellaRiga>(pagina_, "txtFraz", k, TipoControllo::CasellaTesto,
                                  ColonneGrafico[static_cast<size_t>(k)].lblQuinteC, 9720, 975, 285, 8.25f);
        e->setFont(grassetto);
        e->setAlignment(Qt::AlignCenter);
        e->setFrame(true);
        // textEdited fires only on the user's typing, not on setText, so this handler needs no
        // inAggiornamento_ guard.
        connect(e, &QLineEdit::textEdited, this,
                [this, k](const QString& s) { stato_.temperamento.Frazioni[k] = s.toStdString(); });
        txtFraz_[static_cast<size_t>(k)] = e;
    }
    aggiornaCelleTemperamento();
}

// The previous value of the flag is saved and restored, so a call made inside aggiorna does not
// clear the flag before aggiorna's own callbacks have run.
void FinestraPrincipale::aggiornaCelleTemperamento() {
    const Temperamento& t = stato_.temperamento;
    const bool prima = inAggiornamento_;
    inAggiornamento_ = true;
    // Rewrite a box only when its text differs, so the cursor of a box being
    // typed in does not jump.
    auto scrivi = [](QPlainTextEdit* e, const std::string& s) {
        QString q = TestoPerCasella(s);
        // Both sides are in LF form, so a model text with CRLF breaks matches a box that already
        // shows it.
        if (TestoDellaCasella(e) != q) e->setPlainText(q);
    };
    scrivi(txtNome_, t.Nome);
    scrivi(txtDescrizione_, t.Descrizione);
    cmdComma_->setText(QString::fromStdString(t.CommaCaption));
    cmdComma_->setColoreSfondo(t.CommaColore);
    for (int k = 1; k <= 12; ++k) {
        QString q = QString::fromStdString(t.Frazioni[k]);
        // The same rule applies to each fraction box, so the cursor stays put while typing.
        if (txtFraz_[static_cast<size_t>(k)]->text() != q) txtFraz_[static_cast<size_t>(k)]->setText(q);
    }
    inAggiornamento_ = prima;
}

std::unique_ptr<FinestraPrincipale> CaricaFinestraPrincipale(StatoPrincipale& s,
                                                             const std::function<void(PassiCaricamento&)>& ritocca,
                                                             const std::function<void(FinestraPrincipale&)>& installa) {
    auto f = std::make_unique<FinestraPrincipale>(s);
    // The screens of the higher subsystems join before the load, so the
    // re-layout finds their controls.
    if (installa) installa(*f);
    // The default steps take the application's directory; ritocca may change them before they run.
    PassiCaricamento passi = PassiPredefiniti(s, QCoreApplication::applicationDirPath().toStdString());
    if (ritocca) ritocca(passi);
    SequenzaCaricamento(s, passi, SchermoTwips());
    // The load sequence rewrites the recorded geometry, so every registered widget is placed again
    // before the model fills it.
    f->posizionaTutto();
    f->aggiorna();
    // The notices appear in turn, each through MostraAvviso with the window as parent. In
    // read-only mode the description of the read-only paths comes first.
    if (s.percorsi.SolaLettura)
        MostraAvviso(f.get(), QString::fromUtf8(TitoloAvvio), QString::fromStdString(DescriviSolaLettura(s.percorsi)));
    if (!s.percorsi.CartellaPrecedente.empty()) {
        // Said once, where the record keeps it so.
        std::string perche;
        // When the folder could not be recorded, the reason in perche is passed on, so the notice
        // says why; when it was recorded, nullopt is passed.
        const bool ricordata = RicordaCartellaPrecedente(s.percorsi, &perche);
        MostraAvviso(f.get(), QString::fromUtf8(TitoloAvvio),
                     QString::fromStdString(DescriviCartellaPrecedente(
                         s.percorsi, ricordata ? std::nullopt : std::optional<std::string>(perche))));
    }
    if (s.impostazioniScartate)
        MostraAvviso(f.get(), QString::fromUtf8(TitoloAvvio),
                     QString::fromStdString(DescriviImpostazioniScartate(*s.impostazioniScartate)));
    if (!s.impostazioniNonSalvabili.empty())
        MostraAvviso(f.get(), QString::fromUtf8(TitoloAvvio),
                     QString::fromStdString(DescriviImpostazioniNonSalvabili(PercorsoImpostazioni(s.percorsi.CartellaDati),
                                                                             s.impostazioniNonSalvabili)));
    return f;
}

}  // namespace vk
