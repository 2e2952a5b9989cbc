#include "cli/ReportRenderer.h"

#include "report/ReportModuleApi.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace tunbox::cli {
namespace {

struct Renderer {
    ReportApplicationFunction application = nullptr;
    ReportPdfFunction pdf = nullptr;
};

Renderer& Loaded() {
    static Renderer renderer;
    return renderer;
}

// The folder of the running executable (the link in /usr/bin resolved), where
// the module is installed beside it.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

} // namespace

bool LoadReportRenderer(QString* error) {
    Renderer& renderer = Loaded();
    if (renderer.pdf != nullptr)
        return true;
    // Before any Qt object exists, so plain dlopen rather than QLibrary. The
    // module stays loaded for the process's life.
    const std::string path = (ExecutableFolder() / ReportModuleFile).string();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        *error = QStringLiteral("cannot load the report renderer: %1")
                     .arg(QString::fromLocal8Bit(dlerror()));
        return false;
    }
    renderer.application =
        reinterpret_cast<ReportApplicationFunction>(dlsym(module, ReportApplicationSymbol));
    renderer.pdf = reinterpret_cast<ReportPdfFunction>(dlsym(module, ReportPdfSymbol));
    if (renderer.application == nullptr || renderer.pdf == nullptr) {
        renderer = {};
        *error = QStringLiteral("%1 is not the report renderer of this program")
                     .arg(QString::fromStdString(path));
        return false;
    }
    return true;
}

std::unique_ptr<QCoreApplication> MakeReportApplication(int& argc, char** argv) {
    return std::unique_ptr<QCoreApplication>(Loaded().application(&argc, argv));
}

QByteArray RenderReportPdf(const CommissioningReport& report) {
    QByteArray pdf;
    Loaded().pdf(&report, &pdf);
    return pdf;
}

} // namespace tunbox::cli
