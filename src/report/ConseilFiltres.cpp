// The filter advice of a workstation.
#include "report/ConseilFiltres.hpp"

#include "common/Erreurs.hpp"
#include "common/FormatTexte.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TLocal.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include <cmath>
#include <optional>

namespace lvx {

namespace {

// A catalogue message by number, in its Intitule form.
std::string intitule(const TTextesApplication& textes, std::int32_t numero) {
    return textes.message(numero, TypeMessage::Intitule);
}

// U+00A0 in UTF-8; it joins words, and labels to values, so a line never breaks inside them.
constexpr const char* kInsecable = "\u00A0";

// NaN marks an unknown index; any other value, infinities included, counts as known.
bool connu(double x) {
    return !std::isnan(x);
}

} // namespace

std::vector<ArcConseille> arcsConseilles(const TContexteApplication& contexte, const TLocal& local,
                                         const TableEchelonsSoudage& table) {
    std::vector<ArcConseille> arcs;
    // Sources are numbered from 1, and those in which arcDeSource finds no arc are skipped, so
    // numeroSource keeps the room's numbering, gaps included.
    for (std::int32_t i = 1; i <= local.getNbSource(); ++i) {
        const std::optional<ArcSoudage> arc = arcDeSource(contexte, local.getListeSource(i));
        if (!arc)
            continue;
        arcs.push_back(ArcConseille{i, *arc, table.recommande(*arc)});
    }
    return arcs;
}

std::vector<std::pair<NomDomaine, double>> peauAProteger(const IndicesParDomaine& peau) {
    std::vector<std::pair<NomDomaine, double>> r;
    for (NomDomaine d : kDomainesPeau) {
        const double v = peau[static_cast<std::size_t>(d)];
        // The threshold is inclusive: 1.0 is listed, while 0.99 and NaN are not; the order follows
        // kDomainesPeau.
        if (connu(v) && v >= 1)
            r.emplace_back(d, v);
    }
    return r;
}

ConseilPoste conseilPoste(const TListeFiltre* liste) {
    ConseilPoste c;
    // Eye indices start unknown, so a workstation with nothing proposed shows none.
    c.domaines = indicesInconnus();
    if (liste == nullptr)
        return c;
    // The skin note is taken even when no filter is proposed below.
    c.peau = peauAProteger(liste->getIndicesPeau());
    // Only list 1 and its first good filter are read; the short-circuit keeps the list queries off
    // an empty list.
    if (liste->getNbListe() < 1 || liste->getIlexisteUnFiltre(1) != ReponseTestFiltre::RepOui ||
        liste->getNbFiltreBon(1) < 1)
        return c;
    c.filtrePropose = true;
    c.titre = liste->getIntituleFiltre(1, 1);
    c.echelon = liste->getEchelonFiltre(1, 1);
    c.indice = liste->getIndiceFiltre(1, 1);
    c.domaines = liste->getIndicesFiltreParDomaine(1, 1);
    return c;
}

std::string libelleCourtDomaine(NomDomaine domaine) {
    // The domains with a limit as every window, file and command names them: window number and
    // stable code, the two blue-light values told apart; the photometric values by their
    // symbols. Language-neutral, kept on one line.
    std::string libelle;
    if (const std::optional<DomaineRisque> r = domaineRisque(domaine)) {
        libelle = codeNumeroteDomaine(*r);
        if (domaine == NomDomaine::Dom_Vis_E)
            libelle += " (E)";
        else if (domaine == NomDomaine::Dom_Vis_L)
            libelle += " (L)";
    } else if (domaine == NomDomaine::Dom_lumineux_E) {
        libelle = "Ev";
    } else if (domaine == NomDomaine::Dom_lumineux_L) {
        libelle = "Lv";
    } else {
        // Other domains fall back to their stored label, trimmed of surrounding blanks.
        libelle = sansBlancsAutour(libelleDomaineStocke(domaine));
    }
    std::string r;
    // Only the ASCII space is replaced, byte by byte; multi-byte characters pass unchanged.
    for (const char c : libelle)
        r += c == ' ' ? std::string(kInsecable) : std::string(1, c);
    return r;
}

std::vector<LigneConseil> lignesConseil(const TTextesApplication& textes,
                                        const ConseilPoste& conseil,
                                        const std::vector<ArcConseille>& arcs,
                                        const std::string& norme, FormatNombre nombre) {
    using G = LigneConseil::Genre;
    std::vector<LigneConseil> lignes;
    // Lines come in a fixed order: the proposed filter, the eye domains, the standard's heading
    // with one line per arc, then skin.
    if (conseil.filtrePropose) {
        lignes.push_back({G::FiltrePropose, intitule(textes, kMsgFiltrePropose) + " " +
                                                conseil.titre + " (" + intitule(textes, 33) + " " +
                                                nombre(conseil.echelon) + ", " +
                                                intitule(textes, kMsgIndiceResiduel) + " " +
                                                nombre(conseil.indice) + ")"});
        std::string domaines;
        // Unknown eye domains are left out and the rest are separated by two spaces; when all are
        // unknown, the Domaines line is dropped.
        for (NomDomaine d : kDomainesOeil) {
            const double v = conseil.domaines[static_cast<std::size_t>(d)];
            if (!connu(v))
                continue;
            domaines +=
                (domaines.empty() ? "" : "  ") + libelleCourtDomaine(d) + kInsecable + nombre(v);
        }
        if (!domaines.empty())
            lignes.push_back({G::Domaines, intitule(textes, kMsgIndicesOeil) + " " + domaines});
    }
    if (!arcs.empty()) {
        // The heading appears once, before the arcs, and only when there is at least one arc.
        lignes.push_back({G::Norme, composerMessage(intitule(textes, kMsgEchelonNorme), {norme})});
        for (const ArcConseille& a : arcs) {
            const std::string source = std::to_string(a.numeroSource);
            const std::string procede = intitule(textes, a.arc.messageProcede);
            const std::string courant = nombre(a.arc.courant);
            // An arc the table has no cell for gets the message without a scale number, with one
            // argument fewer.
            lignes.push_back(
                {G::Arc, a.echelons
                             ? composerMessage(intitule(textes, kMsgArcEchelon),
                                               {source, procede, courant, a.echelons->texte()})
                             : composerMessage(intitule(textes, kMsgArcSansEchelon),
                                               {source, procede, courant})});
        }
    }
    if (!conseil.peau.empty()) {
        std::string domaines;
        // Skin entries are comma-separated, in the order peauAProteger gave them.
        for (const auto& [d, v] : conseil.peau)
            domaines +=
                (domaines.empty() ? "" : ", ") + libelleCourtDomaine(d) + kInsecable + nombre(v);
        lignes.push_back(
            {G::Peau, composerMessage(intitule(textes, kMsgProtectionPeau), {domaines})});
    }
    return lignes;
}

std::string nombreRapport(double x) {
    return formatReelCourt(x, 3);
}

} // namespace lvx
