#pragma once

#include "library/reactive/rx_ref.h"
#include "library/util/instance_behaviour.h"
#include "services/back/back_manager.h"
#include "services/gate/i_kid_lock.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

namespace services {

/// A panel that slides down with a sum that only a grown-up can do, and the keys 1 to 9 for its two digits.
class KidLock : public InstanceBehaviour<KidLock>, public IKidLock {
 public:
  DECLARE_TYPE(KidLock, InstanceBehaviour);

  enum class States { Hidden, Showing, Show, Hiding };

  void SetAccessGrantedDelegate(Action action) override { m_DelegateUnlock = std::move(action); }
  void SetAccessDeniedDelegate(Action action) override { m_DelegateDenied = std::move(action); }
  void InitLock() override;
  IRxVal<bool> isVisibleRx() const override;

  void EnableDialog(bool show);
  void AddNumber(const std::string& digit);
  void OnBack();
  void OnBackButton();
  /// Forgets both actions.
  void Clear();
  void RedrawInput() const;
  /// Only while it slides in.
  bool IsOpened() const { return _state.value() == States::Showing; }
  void MoveToUITop() { Owner().SetAsLastSibling(); }

  void OnCreate() override;
  void OnStart() override;

 private:
  Vec3 HiddenPosition() const;
  void OnSlideFinished(bool shown);
  /// Forgets both actions and then runs this one, which may ask again.
  void Conclude(Action outcome);
  void PlaySound(const std::string& name);

  Handle<SceneObject> m_Panel;
  std::vector<std::string> m_Questions, m_Answers;
  Handle<ClipPlayer> m_DeniedAnimation;

  RxRef<States> _state{States::Hidden};
  Handle<Text> m_QuestionText, m_AnswerText;
  Action m_DelegateUnlock, m_DelegateDenied;
  int m_QuestionID = 0;
  std::string m_CurrentAnswer;
  BackEntityPtr m_Back;
};

}  // namespace services
