#include "app/widgets/SezioneFile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "app/widgets/FinestraPrincipale.h"
#include "common/widgets/Dialoghi.h"
#include "common/widgets/PulsanteVB.h"
#include "model/FileTemperamento.h"

namespace vk {

namespace {

std::optional<QString> Scelto(const QString& s) {
    if (s.isEmpty()) return std::nullopt;
    return s;
}

std::filesystem::path Percorso(const QString& s) { return std::filesystem::path(s.toStdU16String()); }

// A file of that name, its links followed: a missing name, a link that leads
// nowhere or round in a circle, a name too long and a folder are none.
bool FilePresente(const std::filesystem::path& p) {
    std::error_code e;
    const auto s = std::filesystem::status(p, e);
    return std::filesystem::exists(s) && !std::filesystem::is_directory(s);
}

PulsanteVB* Pulsante(FinestraPrincipale& f, const char* nome, float l, const char* caption) {
    auto* b = f.crea<PulsanteVB>(f.pagina(), nome, -1, TipoControllo::Pulsante, l, 2160, 855, 540, 8.25f);
    b->setGrafico(true);
    b->setColoreSfondo(0xD1DDE7);
    b->setText(QString::fromUtf8(caption));
    return b;
}

// Qt's Save dialog asks before it replaces a file where Qt puts the box;
// this one asks the same at the same moment, before it closes, so that No
// goes back to it, through the program's own placement.
class DialogoScelta : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override {
        const QStringList scelti = selectedFiles();
        if (acceptMode() == AcceptSave && !scelti.isEmpty()) {
            const QFileInfo f(scelti.constFirst());
            if (f.exists() && !f.isDir() && !SostituireIlFile(this, windowTitle(), f.fileName())) return;
        }
        QFileDialog::accept();
    }
};

// As QFileDialog's own static functions, on a dialog no bigger than the
// screen (Qt's own is taller than 600 pixels) and centred. Qt's own dialog
// always: a desktop's native one would be placed, and ask, where it likes.
std::optional<QString> Scegli(QWidget* genitore, const QString& titolo, const QString& filtro,
                              const QString& proposto, QFileDialog::AcceptMode modo) {
    DialogoScelta d(GenitoreInVista(genitore), titolo, proposto, filtro);
    d.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    d.setAcceptMode(modo);
    d.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    EntroLoSchermo(d);
    AlCentro(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return Scelto(d.selectedFiles().constFirst());
}

}  // namespace

std::optional<QString> DialogoFileQt::apri(QWidget* genitore, const QString& titolo, const QString& filtro,
                                           const QString& proposto) {
    return Scegli(genitore, titolo, filtro, proposto, QFileDialog::AcceptOpen);
}

std::optional<QString> DialogoFileQt::salva(QWidget* genitore, const QString& titolo, const QString& filtro,
                                            const QString& proposto) {
    return Scegli(genitore, titolo, filtro, proposto, QFileDialog::AcceptSave);
}

void AvvisiQt::avviso(QWidget* genitore, const QString& titolo, const QString& testo) {
    Avvertimento(genitore, titolo, testo);
}

bool AvvisiQt::domanda(QWidget* genitore, const QString& titolo, const QString& testo) {
    QMessageBox m(QMessageBox::Question, titolo, testo, QMessageBox::NoButton, GenitoreInVista(genitore));
    m.setTextFormat(Qt::PlainText);  // a file name may hold what looks like a tag
    QPushButton* si = m.addButton(QStringLiteral("S\u00ec"), QMessageBox::YesRole);
    QPushButton* no = m.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    // Nothing is written unless the user says so.
    m.setDefaultButton(no);
    m.setEscapeButton(no);
    AlCentro(m);
    m.exec();
    return m.clickedButton() == si;
}

SezioneFile::SezioneFile(FinestraPrincipale& f)
    : QObject(&f), f_(f), dialogo_(std::make_unique<DialogoFileQt>()), avvisi_(std::make_unique<AvvisiQt>()) {
    setObjectName(QStringLiteral("SezioneFile"));
    connect(Pulsante(f, "Command6", 360, "Open"), &PulsanteVB::clic, this, &SezioneFile::ApriTemperamento);
    connect(Pulsante(f, "Command1", 1320, "Save"), &PulsanteVB::clic, this, &SezioneFile::SalvaTemperamento);
}

void SezioneFile::ApriTemperamento() {
    StatoPrincipale& s = f_.stato();
    const std::string& proposto = s.FileCorrente.empty() ? s.percorsi.FileApertura : s.FileCorrente;
    const auto scelto = dialogo_->apri(&f_, QString::fromUtf8(TitoloApri), QString::fromUtf8(FiltroTemperamenti),
                                       QString::fromStdString(proposto));
    if (!scelto) return;
    s.FileCorrente = scelto->toStdString();

    // Read whole and checked first: a refused file leaves everything as it was.
    const LetturaTemperamento l = LeggiFileTemperamento(Percorso(*scelto));
    if (!l.ok()) {
        avvisi_->avviso(&f_, QString::fromUtf8(TitoloApri),
                        QString::fromStdString(DescriviRifiuto(l.rifiuto, s.FileCorrente)));
        return;
    }
    ApplicaVoci(*l.voci, s.temperamento);
    AggiornaIstogrammi(s.istogrammi, s.temperamento, s.altezzaSchermo());
    f_.aggiorna();
}

void SezioneFile::SalvaTemperamento() {
    StatoPrincipale& s = f_.stato();
    // Without a temperament folder the dialog proposes the bare name.
    const std::string proposto = s.percorsi.FileNuovo.empty() ? "0-Nuovo.txt" : s.percorsi.FileNuovo;
    const auto scelto = dialogo_->salva(&f_, QString::fromUtf8(TitoloSalva), QString::fromUtf8(FiltroTemperamenti),
                                        QString::fromStdString(proposto));
    if (!scelto) return;
    s.FileCorrente = scelto->toStdString();

    const Salvataggio p = PreparaSalvataggio(s.temperamento);
    // What Open would refuse (a name typed past the longest item) is not
    // written; the writer refuses the shipped data before anything is asked.
    std::string errore;
    bool rinuncia = false;
    // Characters the file cannot keep are written changed only if the user agrees.
    const auto chiedi = [&] {
        if (p.cambiati.empty()) return true;
        const QString domanda =
            QStringLiteral("Il file \"%1\" non pu\u00f2 contenere alcuni caratteri del temperamento: "
                           "riaprendolo, si leggerebbero cambiati.\n\n%2\n"
                           "Salvare lo stesso, con questi caratteri cambiati? Con \"No\" il file non viene scritto.")
                .arg(*scelto, QString::fromStdString(DescriviCaratteriCambiati(p.cambiati)));
        rinuncia = !avvisi_->domanda(&f_, QString::fromUtf8(TitoloSalva), domanda);
        return !rinuncia;
    };
    // Whatever fails, a file that was there is left whole: say so only of one that was.
    const std::filesystem::path percorso(QFile::encodeName(*scelto).toStdString());
    const bool presente = FilePresente(percorso);
    if (p.rifiuto.motivo != MotivoRifiuto::Nessuno) {
        errore = DescriviMotivo(p.rifiuto);
    } else {
        const auto esito = s.percorsi.Scrittura.scrivi(percorso, p.byte, &errore, chiedi);
        if (esito == Scrittore::Esito::Scritto || rinuncia) return;
        if (esito == Scrittore::Esito::Rifiutato) errore = "\xC3\xA8 nei " + errore + ": scegli un'altra cartella.";
    }
    QString testo = QStringLiteral("Il temperamento non \u00e8 stato salvato nel file \"%1\":\n%2")
                        .arg(*scelto, QString::fromLocal8Bit(errore.c_str()));
    if (presente) testo += QStringLiteral("\nUn file gi\u00e0 presente con quel nome \u00e8 rimasto com'era.");
    avvisi_->avviso(&f_, QString::fromUtf8(TitoloSalva), testo);
}

SezioneFile* InstallaSezioneFile(FinestraPrincipale& f) { return new SezioneFile(f); }

}  // namespace vk
