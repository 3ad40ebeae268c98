// A progress bar filled with a colour gradient from the start to the end colour, with an optional
// "%3.0f %%" text; a position outside the range shows an empty bar.
#pragma once

#include <QColor>
#include <QProgressBar>
#include <QString>
#include <vector>

namespace corvane {

// One filled stretch of the bar, [from, to) along its length.
struct GradientBand {
    int from;
    int to;
    QColor colour;
    friend bool operator==(const GradientBand&, const GradientBand&) = default;
};

// What the bar draws for a position, as a value that can be checked without a window.
struct GradientLayout {
    bool empty = true; // whole bar in the button-face colour, no text
    int steps = 0;
    double extent = 0; // filled length
    std::vector<GradientBand> bands;
    int backgroundFrom = 0; // background colour from here to the end of the bar
    QString text;           // empty unless the percentage is shown
};

struct GradientParams {
    int lower = 0;
    int upper = 100;
    int position = 0;
    QColor start{255, 0, 0};
    QColor end{0, 0, 255};
    bool showPercent = false;
    int length = 0; // client width (height for a vertical bar)
};

GradientLayout layoutGradient(const GradientParams& params);

// "%3.0f %%" of (position - lower) * 100 / (upper - lower).
QString percentText(int lower, int upper, int position);

class CGradientProgressCtrl : public QProgressBar {
    Q_OBJECT

public:
    explicit CGradientProgressCtrl(QWidget* parent = nullptr);

    // Also moves the position to `lower`.
    void SetRange(int lower, int upper);
    void SetPos(int position);
    int GetPos() const { return position_; }
    void SetStep(int step) { step_ = step; }
    int GetStep() const { return step_; }
    // position += step.
    void StepIt();
    int lower() const { return lower_; }
    int upper() const { return upper_; }

    void SetStartColour(const QColor& c);
    void SetEndColour(const QColor& c);
    void SetBkColour(const QColor& c);
    void SetTextColour(const QColor& c);
    void ShowPercent(bool show);
    QColor startColour() const { return start_; }
    QColor endColour() const { return end_; }
    QColor bkColour() const { return background_; }
    QColor textColour() const { return text_; }
    bool showsPercent() const { return showPercent_; }

    // The colours the file transfer pages use: purple to dark red on a light apricot ground.
    void applyTransferLook();

    GradientLayout currentLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
    int step_ = 10;
    QColor start_{255, 0, 0};
    QColor end_{0, 0, 255};
    QColor background_;
    QColor text_{255, 255, 255};
    bool showPercent_ = false;
};

} // namespace corvane
