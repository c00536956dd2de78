// Test support for the editor's model: a data root with the description template, records and
// curves that survive the text files exactly, part buttons that remember what they show, and a
// snapshot of a folder's files.
#pragma once

#include "common/EnregistrementBinaire.hpp"
#include "editor/TEtatSaisie.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TCourbe.hpp"
#include "support/CatalogueEssai.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lvx::test {

// A root (RacineEssai) with the installed description templates copied in.
class RacineEditeur : public RacineEssai {
public:
    RacineEditeur() {
        namespace fs = std::filesystem;
        for (const char* f : {"ModeleCaractGenerale.QZG", "ModeleCaractGenerale_ENG.QZG"})
            fs::copy_file(fs::path(racineInstallee()) / "EXE" / f, dossier().chemin() / "EXE" / f);
    }
};

// An extended source (one rectangle and one full disc) with a spectrum of exactly
// representable values, so the text file keeps it bit for bit.
inline RcDonneeRef donneeEditee() {
    RcDonneeRef d = donneePlate(0.25, 2.5, 0.5);
    d.S_Rayonnement.S_Spect_Ecl.Valeur[300] = 1.125;
    d.S_Rayonnement.S_Domaine.Uvr = 0.0625;
    d.S_Forme.S_etendue = true;
    d.S_Forme.l = 0.5;
    d.S_Forme.Nrect = 1;
    d.S_Forme.TbRectangle[1] = {1, -0.25, -0.125, 0.25, 0.125};
    d.S_Forme.Ncerc = 1;
    d.S_Forme.TbCercle[1] = {-1, 0, 0, 0, 6.25, 0.125}; // a hole
    d.Obs = {0.5, 0, 0, -1};
    return d;
}

// A table curve: 5 C planes by 90 degrees, 10 gamma values by 10 degrees.
inline TCourbe courbeEditee() {
    TCourbe k;
    k.remiseAZero();
    k.setCDegGammaDeg(0, 360, 90, 0, 90, 10);
    Tab2Double t(5, std::vector<double>(10));
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t g = 0; g < 10; ++g)
            t[c][g] = 100.0 - 10.0 * static_cast<double>(g) + static_cast<double>(c);
    k.setTableauMesures(t);
    k.setFluxRef(250);
    return k;
}

inline std::vector<std::uint8_t> octetsDonnee(const RcDonneeRef& d) {
    return enregistrementDonneeRef(d).octets();
}

// Part buttons that keep the last state and picture shown for each part.
struct BoutonsEssai : IBoutonsPartiesSource {
    std::map<PartieSource, bool> etat;
    std::map<PartieSource, std::string> image;
    int appels = 0;
    void afficheEtatPartie(PartieSource p, bool complete, const std::string& chemin) override {
        etat[p] = complete;
        image[p] = chemin;
        ++appels;
    }
};

// Every file under a folder with its bytes, keyed by the path relative to the folder.
inline std::map<std::string, std::string> instantane(const std::filesystem::path& dossier) {
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
        if (e.is_regular_file())
            r[std::filesystem::relative(e.path(), dossier).generic_string()] = lireOctets(e.path());
    return r;
}

} // namespace lvx::test
