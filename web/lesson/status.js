// Whether the lesson started, and the first failure, which stays on the page: what follows from it
// would only hide its cause. window.lessonReady settles once, window.lessonError holds the failure.

// guard.js may have refused the page before any module ran.
const refusal = typeof window.lessonError === 'string' ? window.lessonError : null;
window.lessonError = null;

let resolveReady;
let rejectReady;
export const ready = new Promise((resolve, reject) => {
  resolveReady = resolve;
  rejectReady = reject;
});
ready.catch(() => {});  // a failed start is shown on the page; nobody need wait for it
window.lessonReady = ready;

export function markReady() {
  resolveReady();
}

export function showError(message) {
  if (window.lessonError !== null) return;
  window.lessonError = String(message);
  const banner = document.getElementById('lessonError');
  if (banner) {
    banner.textContent = window.lessonError;
    banner.hidden = false;
  }
  // Before the first frame, a failure is a start that failed (a settled promise ignores this).
  rejectReady(new Error(window.lessonError));
}

// What went wrong, for a message: an error's own message, or whatever else was thrown.
export function reasonOf(error) {
  return error && error.message ? error.message : error;
}

if (refusal !== null) showError(refusal);
// A script of the page that did not load, as guard.js saw it.
window.addEventListener('lessonfailed', (event) => {
  event.preventDefault();
  showError(event.detail);
});
