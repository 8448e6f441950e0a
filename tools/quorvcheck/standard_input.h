// Standard input as a file: documents read and seek their text, so what arrives on standard
// input is first copied into a temporary file, removed again when the copy is destroyed.
#pragma once

#include <string>

namespace quorvcheck {

class StandardInputCopy {
  public:
    StandardInputCopy() = default;
    ~StandardInputCopy();
    StandardInputCopy(const StandardInputCopy&) = delete;
    StandardInputCopy& operator=(const StandardInputCopy&) = delete;

    // Copies all of standard input. False, with the reason, when it cannot.
    bool copy(std::string& error);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace quorvcheck
