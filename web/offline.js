// Every page of the site asks for the site's service worker (service-worker.js), which keeps the
// whole site for use without a network. Browsers give service workers only to pages from https or
// from this machine (localhost, 127.0.0.1); elsewhere, and from the disk, the pages simply go on
// without one.
'use strict';
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js').catch((error) => {
    console.warn('The lessons cannot be kept for use offline:', error && error.message ? error.message : error);
  });
}
