// quorvapp: the interactive spelling checker's desktop program. The command line is handed to
// the toolkit and otherwise ignored: the program opens no file named on it.
#include "main_application.h"

int main(int argc, char** argv) {
    return qv::runQuorvapp(argc, argv);
}
