#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// The real program (`spinyard script --data-dir FOLDER -`) in a process of its own, fed its script
// line by line on standard input, so a test can wait for what it prints and then kill it.
class ProgramProcess {
public:
    explicit ProgramProcess(const std::filesystem::path& folder) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "spinyard").string();
        const std::string dataDir = folder.string();
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("fork failed");
        if (child_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
            execl(program.c_str(), program.c_str(), "script", "--data-dir", dataDir.c_str(), "-", nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~ProgramProcess() {
        if (input_ >= 0) close(input_);
        if (output_ >= 0) close(output_);
        if (child_ > 0 && !reaped_) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    void send(const std::string& lines) {
        for (std::size_t sent = 0; sent < lines.size();) {
            const ssize_t n = write(input_, lines.data() + sent, lines.size() - sent);
            if (n <= 0) throw std::runtime_error("the program stopped reading");
            sent += static_cast<std::size_t>(n);
        }
    }
    // Reads printed lines until one starts with `prefix` (returned), or "" when the output ends first.
    std::string waitForLine(const std::string& prefix) {
        while (true) {
            for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                lines_.push_back(line);
                if (line.rfind(prefix, 0) == 0) return line;
            }
            char buffer[4096];
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0) return "";
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // Ends standard input and waits for the exit status (-1 when the program did not exit by itself).
    int finish() {
        close(input_);
        input_ = -1;
        waitForLine("\x01");   // everything it prints, to the end
        return reap();
    }
    void killNow() {
        kill(child_, SIGKILL);
        reap();
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    int reap() {
        int status = 0;
        waitpid(child_, &status, 0);
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t child_ = -1;
    int input_ = -1, output_ = -1;
    bool reaped_ = false;
    std::string pending_;
    std::vector<std::string> lines_;
};
