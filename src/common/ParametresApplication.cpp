// Application parameters.
#include "common/ParametresApplication.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/TTextesApplication.hpp"

#include <array>
#include <atomic>
#include <cfenv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace lvx {

namespace {

std::mutex gMutexRacine;
std::string gRacineForcee; // guarded by gMutexRacine
std::atomic<bool> gTraceLangue{true};

constexpr std::array<const char*, 4> kCodes = {"fr", "en", "sp", "de"};

std::string avecSeparateurFinal(std::string dossier) {
    if (dossier.empty() || dossier.back() != '/')
        dossier.push_back('/');
    return dossier;
}

bool contientParametres(const std::string& racine) {
    std::error_code ec;
    return std::filesystem::is_regular_file(resoudreChemin(racine + "EXE/Lumivex.ini"), ec);
}

std::string dossierDuProgramme() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return exe.parent_path().string();
}

} // namespace

std::string racineDepuisRepertoire(const std::string& repertoireTravail) {
    std::string dossier = repertoireTravail;
    for (char& c : dossier)
        if (c == '\\')
            c = '/';
    while (dossier.size() > 1 && dossier.back() == '/')
        dossier.pop_back();
    const std::size_t sep = dossier.find_last_of('/');
    if (sep == std::string::npos)
        return avecSeparateurFinal(dossier); // a bare drive ("C:") is its own root
    if (sep == 0)
        return "/";
    return dossier.substr(0, sep + 1);
}

void definirRacineForcee(const std::string& dossier) {
    std::lock_guard verrou(gMutexRacine);
    if (dossier.empty()) {
        gRacineForcee.clear();
        return;
    }
    std::error_code ec;
    const std::filesystem::path absolu = std::filesystem::absolute(dossier, ec);
    gRacineForcee = avecSeparateurFinal(ec ? dossier : absolu.lexically_normal().string());
}

std::string racineForcee() {
    std::lock_guard verrou(gMutexRacine);
    return gRacineForcee;
}

std::string repertoireRacine() {
    {
        std::lock_guard verrou(gMutexRacine);
        if (!gRacineForcee.empty())
            return gRacineForcee;
    }
    std::error_code ec;
    const std::string travail = std::filesystem::current_path(ec).string();
    const std::string racine = racineDepuisRepertoire(ec ? std::string(".") : travail);
    if (contientParametres(racine))
        return racine;
    const std::string programme = dossierDuProgramme();
    if (!programme.empty()) {
        const std::string autre = racineDepuisRepertoire(programme);
        if (contientParametres(autre))
            return autre;
        // Neither holds the parameter file: a program of an installation tree (in its EXE
        // folder) reports what its own tree lacks, not what the working folder's parent does.
        if (std::filesystem::path(programme).filename() == "EXE")
            return autre;
    }
    return racine;
}

std::string cheminParametres() {
    return repertoireRacine() + "EXE\\Lumivex.ini";
}

void definirTraceLangue(bool actif) {
    gTraceLangue = actif;
}

std::string lireLigneCle(const std::string& cle, LecteurTexte& fichier) {
    while (!fichier.finFichier()) {
        std::string ligne = fichier.lireLigne();
        if (ligne.compare(0, cle.size(), cle) == 0)
            return ligne;
    }
    return {};
}

IndiceLangue langueCourante() {
    return textesInstalles().langue();
}

IndiceLangue langueDeLaRacine(const std::string& racine) {
    LecteurTexte fichier(racine + "EXE\\Lumivex.ini");
    const std::string ligne = lireLigneCle("LANGUE=", fichier);
    if (ligne.empty()) {
        if (gTraceLangue)
            tracerDebug(std::string("No parameter for language found : considering ") + kCodes[0]);
        return 0;
    }
    const std::string code = ligne.size() >= 2 ? ligne.substr(ligne.size() - 2) : ligne;
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (code == kCodes[i])
            return static_cast<IndiceLangue>(i);
    if (gTraceLangue)
        tracerDebug("Unsupported language type of : " + code + " : considering " + kCodes[0]);
    return 0;
}

std::string codeLangue(IndiceLangue indice) {
    if (indice < kCodes.size())
        return kCodes[indice];
    if (gTraceLangue)
        tracerDebug(std::string("Unsupported language : considering : ") + kCodes[0]);
    return kCodes[0];
}

std::string nomFichierLangue(const std::string& base, IndiceLangue indice,
                             const std::string& suffixe) {
    std::string code = codeLangue(indice);
    for (char& c : code)
        c = static_cast<char>(c - 'a' + 'A');
    return base + code + suffixe;
}

std::string versionLogiciel() {
    LecteurTexte fichier(cheminParametres());
    const std::string cle = "VERSION=";
    const std::string ligne = lireLigneCle(cle, fichier);
    if (ligne.empty())
        return kPasDeVersionConnue;
    return ligne.substr(cle.size());
}

std::string cheminIcone(const std::string& nom) {
    return repertoireRacine() + "icones\\" + nom;
}

void tracerDebug(const std::string& texte) {
    static std::mutex mutexTrace;
    const char* fichier = std::getenv("LUMIVEX_TRACE");
    if (fichier == nullptr || *fichier == '\0')
        return;
    std::lock_guard verrou(mutexTrace);
    std::ofstream sortie(fichier, std::ios::app);
    sortie << texte << '\n';
}

void masquerExceptionsFlottantes() {
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT); // masked = no trap; glibc's default, made explicit
#endif
}

} // namespace lvx
