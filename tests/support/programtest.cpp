#include "programtest.h"

#include "locations.h"

#include <filesystem>

ProgramTest::ProgramTest()
    : folder(m_home.filePath("Merkavo"), std::chrono::milliseconds(30))
{
    user.desktop.homeFolder = m_home.path();
    std::filesystem::copy(inBuild("program").toStdString(), folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
}
