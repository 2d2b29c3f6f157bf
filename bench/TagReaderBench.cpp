// Reading the tag at the caret must cost the same at the end of a 100 MB document as at its start: the
// tag and its match (what the idle highlight does after each move of the caret), the move with the
// highlight's work and the paint it causes in a shown window, and Go to Matching Tag across the whole
// document (a walk the user asked for).
#include "ViewBenchSupport.h"

#include "editor/ViewTagText.h"
#include "resources/resource.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kHundredMB = qsizetype(100) << 20;

// A page of 100 MB inside one DIV, with a table cell at the end.
const QByteArray& BigPage() {
    static const QByteArray page = "<DIV>\r\n" + MakePage(kHundredMB, false, true) +
                                   "<TABLE><TR><TD>end</TD></TR></TABLE>\r\n</DIV>\r\n";
    return page;
}

// Args: position in percent of the document. A tag near there, read and paired as the highlight does.
void BM_TagAndMatchAtPosition(benchmark::State& state) {
    CVelmarkView view;
    view.SetTextBytes(BigPage());
    const int nPos = static_cast<int>(qint64(view.GetTextLength() - 60) * state.range(0) / 100) + 3;
    for (auto _ : state) {
        const CViewTagText text(view);
        const html::TagReader reader(text);
        std::optional<html::Tag> tag = reader.TagAt(nPos);
        if (!tag)
            tag = reader.NextTag(nPos, nPos + 4096);
        benchmark::DoNotOptimize(reader.EndOf(*tag, tag->nEnd + kMatchHighlightReach));
    }
    state.SetLabel("100 MB at " + std::to_string(state.range(0)) + "%");
}

// The caret put into the last TD of 100 MB in a shown window, the idle highlight and the paint.
void BM_CaretIntoTagWithHighlight(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument window;
    window.view->SetTextBytes(BigPage());
    window.Paint();
    const int nCell = static_cast<int>(BigPage().lastIndexOf("<TD>")) + 2;
    for (auto _ : state) {
        window.view->SetSel(nCell, nCell);
        window.view->ScrollCaret();
        window.Paint();
        state.PauseTiming();
        window.view->SetSel(nCell - 40, nCell - 40);
        window.Paint();
        state.ResumeTiming();
    }
    if (window.view->MatchHighlight().Current().nMatchStart < 0)
        state.SkipWithError("the match was not marked");
}

// The caret put at the end of 60 KB of "a<b " (no '>' anywhere), the idle highlight and the paint: every
// '<' the scan tries reads on for its '>', within the scan's budget.
void BM_CaretAfterTextFullOfLt(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument window;
    window.view->SetTextBytes(QByteArray("a<b ").repeated(15000));
    window.Paint();
    const int nEnd = window.view->GetTextLength();
    for (auto _ : state) {
        window.view->SetSel(nEnd, nEnd);
        window.view->ScrollCaret();
        window.Paint();
        window.Paint(); // the paint told of the moved caret: the highlight runs once idle, then paints
        state.PauseTiming();
        window.view->SetSel(0, 0);
        window.Paint();
        state.ResumeTiming();
    }
}

// Go to Matching Tag from the DIV at the start of 100 MB to its end tag, with the paint.
void BM_GoToMatchingTagAcross100MB(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument window;
    window.view->SetTextBytes(BigPage());
    window.Paint();
    for (auto _ : state) {
        window.view->SetSel(1, 1);
        window.view->OnCmdMsg(ID_EDIT_MATCHING_TAG);
        window.Paint();
    }
}

// Select Element with the caret before the DIV's end tag at the end of 100 MB: the walk back to its start
// tag and the walk forward to its end, with the paint.
void BM_SelectElementAround100MB(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument window;
    window.view->SetTextBytes(BigPage());
    window.Paint();
    const int nEnd = static_cast<int>(BigPage().lastIndexOf("</DIV>"));
    for (auto _ : state) {
        window.view->SetSel(nEnd, nEnd);
        window.view->OnCmdMsg(ID_EDIT_SELECT_ELEMENT);
        window.Paint();
    }
}

} // namespace

BENCHMARK(BM_TagAndMatchAtPosition)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaretIntoTagWithHighlight)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaretAfterTextFullOfLt)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GoToMatchingTagAcross100MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SelectElementAround100MB)->Unit(benchmark::kMillisecond)->Iterations(3);
