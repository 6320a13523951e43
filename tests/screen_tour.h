#pragma once
// A walk through every board of the game scene, headless, for the tests that look at all of
// them at once (texts apart, texts readable): the title, the course and stage lists, the
// stage detail board before and after a clear, the clear board, the play with its HUD, the
// pause menu, a message, the popups (slimes, colours, options, keys) and the credits. Each
// stop names the objects whose texts are the ones on top there.
#include <functional>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "ui/credit_panel.h"
#include "ui/option_board.h"
#include "ui/stage_detail_board.h"

namespace gwtest {

struct TourStop {
  std::string name;
  std::vector<engine::Object*> layers;
};

class ScreenTourFixture : public MenuFixture {
 protected:
  // Some stages cleared, some not: list entries with and without stars, locked and open
  // slimes and colours, a rewarded star on offer.
  void GiveTourScores() { GiveScores(gw::CategoryId::SHORT, {2, 1}); }

  engine::Object* Named(const std::string& name) const { return app->GetScene().Find(name); }

  void Visit(const std::function<void(const TourStop&)>& look) {
    auto stop = [&](const std::string& name, std::initializer_list<const char*> layers) {
      TourStop s{name, {}};
      for (const char* l : layers)
        if (engine::Object* o = Named(l)) s.layers.push_back(o);
      ASSERT_FALSE(s.layers.empty()) << name;
      look(s);
    };
    using CategoryId = gw::CategoryId;
    Seconds(1);
    stop("title", {"MenuCanvas"});
    menu->OpenCategorySelect();
    Settle();
    stop("course_select", {"MenuCanvas"});
    menu->OpenStageSelect(CategoryId::SHORT);
    Settle();
    stop("stage_select", {"MenuCanvas"});
    menu->OpenStageDetail(CategoryId::SHORT, 3, 0, 0, 0, false);
    Settle();
    stop("stage_detail_new", {"MenuCanvas"});
    menu->OpenStageDetail(CategoryId::SHORT, 2, 0, 0, 0, false);
    Settle();
    Seconds(0.5f);
    stop("stage_detail_cleared", {"MenuCanvas"});
    menu->OpenStageDetail(CategoryId::SHORT, 2, 2, 1, 12.05f, false);
    Settle();
    Seconds(4);
    stop("clear", {"MenuCanvas"});
    popup->ButtonSlimeSelect();
    Frames(2);
    stop("slime_select", {"SlimeSelectBoard"});
    popup->ButtonColorEdit();
    Frames(2);
    stop("color_edit", {"ColorEditBoard"});
    popup->ButtonOption();
    Frames(2);
    stop("option", {"OptionBoard"});
    popup->OPTION_BOARD->ButtonKeys();
    Frames(2);
    stop("keys", {"KeyBoard"});
    popup->ButtonOption();
    popup->OPTION_BOARD->ButtonCredit();
    Frames(2);
    stop("credit", {"CreditPanel"});
    popup->OPTION_BOARD->ButtonClose();
    Frames(2);
    msg->OpenShortage(12);
    Frames(2);
    stop("message", {"MessagePanel"});
    msg->CloseMsg();
    menu->OpenStageDetail(CategoryId::SHORT, 1, 0, 0, 0, false);
    Settle();
    menu->STAGE_DETAIL_BOARD->ButtonPlay(false);
    Settle();
    Seconds(1);
    stop("play", {"HudCanvas", "PausePanel"});
    pause->OpenPausePanel();
    Frames(2);
    stop("pause", {"PausePanel"});
    pause->ClosePausePanel();
    msg->OpenContinue();
    Frames(2);
    stop("continue", {"MessagePanel"});
  }
};

}  // namespace gwtest
